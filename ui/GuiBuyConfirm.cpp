/*
 * Asks the player to confirm a purchase. SetValues fills in the price and coin icon and stores the
 * action, Update turns a press and release on the same object into an answer, and Close ends the
 * popup. Only yes runs the action; no, the close button and the back key drop it.
 */
#include "ui/GuiBuyConfirm.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"
#include "ui/InterfaceRay.h"

void GuiBuyConfirm::Reflect(engine::TypeBuilder<GuiBuyConfirm>& type) {
    type.Field("_LayerMask", &GuiBuyConfirm::_LayerMask)
        .Field("_btnYes", &GuiBuyConfirm::_btnYes)
        .Field("_btnNo", &GuiBuyConfirm::_btnNo)
        .Field("_btnClose", &GuiBuyConfirm::_btnClose)
        .Field("_textCoins", &GuiBuyConfirm::_textCoins)
        .Field("_icoCoin1", &GuiBuyConfirm::_icoCoin1)
        .Field("_icoCoin2", &GuiBuyConfirm::_icoCoin2)
        .Method("Close", &GuiBuyConfirm::Close);
}

void GuiBuyConfirm::OnEnable() {
    // The camera and canvas are set up at the first enabling only.
    if (_enabledOnce) return;
    _enabledOnce = true;
    if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();
    GuiCanvasCamera::Give(*this);
}

void GuiBuyConfirm::SetValues(int coins, eCurrency currency, ConfirmDelegate action) {
    if (engine::TextMesh* text = _textCoins.Get()) text->SetText(Configuration::NumberToString(coins, 0));
    // The icons are set independently, so a currency other than coin1 and coin2 hides both.
    if (engine::GameObject* silver = _icoCoin1.Get()) silver->SetActive(currency == eCurrency::coin1);
    if (engine::GameObject* gold = _icoCoin2.Get()) gold->SetActive(currency == eCurrency::coin2);
    _ConfirmDelegate = std::move(action);
}

void GuiBuyConfirm::Close() {
    // The action may already have closed the popup, and the Close that follows it must then do
    // nothing.
    if (_closed) return;
    _closed = true;
    _ConfirmDelegate = nullptr;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject()->name());
    else Destroy(gameObject());
}

engine::GameObject* GuiBuyConfirm::Hit(const engine::Vector3& point) const {
    return InterfaceRay::Cast(_GuiCamera.Get(), point, _LayerMask);
}

void GuiBuyConfirm::Update() {
    if (_closed) return;
    const engine::Input& input = engine::InputModule::Active();
    // Testing _closed on each pass keeps a second finger lifted in the same frame from answering
    // again.
    for (int i = 0; i < input.TouchCount() && !_closed; ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) {
            _btnPressed = Hit(point);
        } else if (touch.phase == engine::TouchPhase::Moved) {
            // Reports only whether the finger is over something the mask lets the ray hit; the
            // pending press is unchanged.
            if (GuiManager* manager = GuiManager::Instance()) manager->SetButtonCarPressed(Hit(point) != nullptr);
        } else if (touch.phase == engine::TouchPhase::Ended) {
            engine::GameObject* hit = Hit(point);
            engine::GameObject* pressed = _btnPressed.Get();
            _btnPressed.Reset();
            // A finger that slid to another object answers nothing; the remaining touches are
            // still handled.
            if (!hit || hit != pressed) continue;
            if (hit == _btnYes.Get()) {
                // Taken before it runs: the action may open screens, or close this one itself.
                ConfirmDelegate action = std::move(_ConfirmDelegate);
                // A moved-from object need not be empty, so the member is cleared explicitly.
                _ConfirmDelegate = nullptr;
                if (action) action();
                Close();
            } else if (hit == _btnNo.Get() || hit == _btnClose.Get()) {
                Close();
            }
        }
    }
    if (!_closed && input.GetKeyUp(engine::kBackKey)) Close();
}
