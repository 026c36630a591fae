/*
 * Shows a price in one of two currencies and runs the opener's action at most once for each
 * SetValues. PressConfirm takes the action, runs it and goes on to Close; Close and the back key
 * drop it. `_closed` makes whichever path comes first the final one.
 */
#include "ui/GuiConfirmGeneric.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Text.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiConfirmGeneric::Reflect(engine::TypeBuilder<GuiConfirmGeneric>& type) {
    type.Field("_text", &GuiConfirmGeneric::_text)
        .Field("silverCoinsObj", &GuiConfirmGeneric::silverCoinsObj)
        .Field("goldCoinsObj", &GuiConfirmGeneric::goldCoinsObj)
        .Field("_silverText", &GuiConfirmGeneric::_silverText)
        .Field("_goldText", &GuiConfirmGeneric::_goldText)
        .Method("PressConfirm", &GuiConfirmGeneric::PressConfirm)
        .Method("Close", &GuiConfirmGeneric::Close);
}

void GuiConfirmGeneric::SetValues(ActionDelegate action, eCurrency coinType, float amount, std::string_view id) {
    _actionDelegate = std::move(action);
    // Every currency other than `coin1` is shown in the gold group.
    const bool silver = coinType == eCurrency::coin1;
    if (auto* group = silverCoinsObj.Get()) group->SetActive(silver);
    if (auto* group = goldCoinsObj.Get()) group->SetActive(!silver);
    // Only the label of the visible group is written; the hidden one keeps its old text.
    if (auto* label = silver ? _silverText.Get() : _goldText.Get()) label->text = Configuration::NumberToString(amount, 0);
    if (auto* message = _text.Get()) message->text = Configuration::GetLanguageValue(id);
}

void GuiConfirmGeneric::PressConfirm() {
    if (_closed) return;
    // Taken before it runs: a second press while the action opens other screens runs nothing.
    ActionDelegate action = std::move(_actionDelegate);
    // Emptied explicitly, because a moved-from std::function may still hold something.
    _actionDelegate = nullptr;
    if (action) action();
    Close();
}

void GuiConfirmGeneric::Close() {
    // Lets the action close the dialog itself: the Close call that follows in PressConfirm then
    // returns here.
    if (_closed) return;
    _closed = true;
    _actionDelegate = nullptr;
    // Without a screen manager the dialog destroys its own object.
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else engine::Object::Destroy(gameObject());
}

void GuiConfirmGeneric::Start() { GuiCanvasCamera::Give(*this); }

void GuiConfirmGeneric::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) Close();
}
