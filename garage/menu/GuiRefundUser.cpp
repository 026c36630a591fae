/*
 * Shows the coins returned for refunded cars and customisations and pays them out. SetValues goes
 * through the receipts once, building rows and adding up both totals, then shows the totals and
 * gives them to the store. The button and the back key both close the screen through AcceptButton,
 * where _closed makes the first call count.
 */
#include "garage/menu/GuiRefundUser.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/RefundUserElement.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiRefundUser::Reflect(engine::TypeBuilder<GuiRefundUser>& type) {
    type.Field("_scroll", &GuiRefundUser::_scroll)
        .Field("_elementRefund", &GuiRefundUser::_elementRefund)
        .Field("_textSilver", &GuiRefundUser::_textSilver)
        .Field("_textGold", &GuiRefundUser::_textGold)
        .Method("AcceptButton", &GuiRefundUser::AcceptButton);
}

// A closed screen may still be found until it is really destroyed, so both marks are checked.
bool GuiRefundUser::IsOpen() {
    for (GuiRefundUser* screen : engine::GameObject::FindObjectsOfType<GuiRefundUser>())
        if (!screen->_closed && !screen->gameObject()->IsDestroyRequested()) return true;
    return false;
}

std::string GuiRefundUser::Description(const UserRefound::RefundReceipt& receipt) {
    // A car with 0 customisations gives the car text alone, and a car with 2 gives both joined by
    // " - ". Without a car the customisations text is used, whatever the count.
    const std::string customisations =
        Configuration::FillLanguageValue("lbl_refunded_customizations", std::to_string(receipt.accesoriesRefounded));
    if (!receipt.CarRefounded) return customisations;
    const std::string car = Configuration::GetLanguageValue("lbl_refunded_car");
    return receipt.accesoriesRefounded == 0 ? car : car + " - " + customisations;
}

// Pays on each call, so call it once for a set of receipts; a second call would add the rows and
// the coins again.
void GuiRefundUser::SetValues(const std::vector<UserRefound::RefundReceipt>& receipts) {
    int silver = 0, gold = 0;
    auto rowTemplate = _elementRefund.empty() ? nullptr : engine::Template::Load(_elementRefund.path);
    engine::RectTransform* list = _scroll.Get();
    for (const UserRefound::RefundReceipt& receipt : receipts) {
        // Summed before the row checks, so a receipt whose row cannot be built still counts: 100
        // and 50 silver make 150 either way.
        silver += receipt.silverCoins;
        gold += receipt.goldCoins;
        if (!rowTemplate || !list) continue;
        engine::GameObject* row = rowTemplate->Instantiate(list->transform());
        RefundUserElement* element = row ? row->GetComponent<RefundUserElement>() : nullptr;
        if (!element) continue;
        const CarInformationList::CarInfo* info = CarInformationSource::Info().GetInfoCar(receipt.CarType);
        element->SetRefundElement(receipt.CarType, info ? info->_name : eCarName(receipt.CarType), Description(receipt),
                                  receipt.silverCoins, receipt.goldCoins);
        row->SetActive(true);
    }
    RefundUserElement::ShowAmount(_textSilver.Get(), 0, silver);
    RefundUserElement::ShowAmount(_textGold.Get(), 1, gold);
    if (MyStore* store = MyStore::Instance()) {
        store->GiveCoins(static_cast<float>(silver), eCurrency::coin1);
        store->GiveCoins(static_cast<float>(gold), eCurrency::coin2);
    }
}

void GuiRefundUser::Start() { GuiCanvasCamera::Give(*this); }

void GuiRefundUser::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) AcceptButton();
}

void GuiRefundUser::AcceptButton() {
    if (_closed) return;
    // Set before the destruction, so IsOpen stops counting this screen at once.
    _closed = true;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}
