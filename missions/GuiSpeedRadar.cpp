/*
 * Shows a measured speed over the HUD for a limited time, then removes itself. Awake attaches the
 * popup to the in-game holder, setVelocity fills it and starts the count, and Update closes it.
 * Until setVelocity has been called, Update does nothing and the popup stays open.
 */
#include "missions/GuiSpeedRadar.h"

#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "ui/GuiManager.h"
#include "vehicle/HudText.h"

void GuiSpeedRadar::Reflect(engine::TypeBuilder<GuiSpeedRadar>& type) {
    type.Inherit<Gui>();
    type.Field("_velocity", &GuiSpeedRadar::_velocity)
        .Field("_kmText", &GuiSpeedRadar::_kmText)
        .Field("_textReward", &GuiSpeedRadar::_textReward)
        .Field("_timeToClose", &GuiSpeedRadar::_timeToClose)
        .Field("_gradientColor", &GuiSpeedRadar::_gradientColor)
        .Field("_gradientBGColor", &GuiSpeedRadar::_gradientBGColor)
        .Field("_gradientImage", &GuiSpeedRadar::_gradientImage)
        .Field("_gradientBGImage", &GuiSpeedRadar::_gradientBGImage);
}
CITYDRIVE_REGISTER_COMPONENT(GuiSpeedRadar)

void GuiSpeedRadar::Awake() {
    // Over the HUD, filling its holder, so it shows and hides with the HUD.
    auto* holder = engine::GameObject::FindObjectOfType<IngameHolderManager>();
    if (!holder) return;
    engine::GameObject* parent = holder->_ingameHUD ? holder->_ingameHUD.Get() : holder->gameObject();
    // Read before reparenting: SetParent with false keeps the local placement, so the world depth
    // can change with the new parent.
    const float depth = transform()->position().z;
    transform()->SetParent(parent->transform(), false);
    if (auto* rect = engine::RectTransform::Of(gameObject())) {
        // Anchors at opposite corners with a zero size delta make the rectangle exactly as large
        // as its parent.
        rect->anchorMin = glm::vec2(0.0f);
        rect->anchorMax = glm::vec2(1.0f);
        rect->sizeDelta = glm::vec2(0.0f);
        rect->anchoredPosition = glm::vec2(0.0f);
    }
    // The screen manager orders its screens by depth: keep the one it gave.
    engine::Vector3 at = transform()->position();
    at.z = depth;
    transform()->SetPosition(at);
}

// The reward and the pass colours depend on pPass; without it the reward text is hidden and both
// images keep their current colours. A later call restarts the closing count from zero.
void GuiSpeedRadar::setVelocity(int pVel, int pReward, bool pPass) {
    if (_velocity) _velocity->text = std::to_string(pVel);
    if (_kmText) _kmText->text = HudText::EscapeRichText(Configuration::GetLanguageValue("lbl_kmph_radar"));
    if (_textReward) {
        _textReward->gameObject()->SetActive(pPass);
        if (pPass) _textReward->text = "+" + std::to_string(pReward);
    }
    if (pPass) {
        if (_gradientImage) _gradientImage->color = _gradientColor;
        if (_gradientBGImage) _gradientBGImage->color = _gradientBGColor;
    }
    _closing = true;
    _elapsed = 0.0f;
}

void GuiSpeedRadar::Update() {
    if (!_closing) return;
    _elapsed += engine::Time::deltaTime();
    GuiManager* screens = GuiManager::Instance();
    const bool front = !screens || screens->getIsFrontGui(gameObject());
    // Both conditions must hold to stay open: at 1.0 of 3.0 seconds, losing the front place closes
    // the popup at once.
    if (_elapsed < _timeToClose && front) return;
    // Cleared first, so a further Update cannot request the destruction again.
    _closing = false;
    if (screens)
        screens->DestroyGui(gameObject());
    else
        engine::Object::Destroy(gameObject());
}
