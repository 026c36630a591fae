/*
 * Slides a submenu along x at constant speed. `SetValues` puts it at the start and arms the slide,
 * then `Update` moves it each frame until the time is used up.
 */
#include "ui/ConfigSubmenuBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void ConfigSubmenuBase::Reflect(engine::TypeBuilder<ConfigSubmenuBase>& type) {
    type.Field("_subMenuType", &ConfigSubmenuBase::_subMenuType).Field("_targetTime", &ConfigSubmenuBase::_targetTime);
}

void ConfigSubmenuBase::SetValues(float initialPos, float finalPos, float /*targetTime*/) {
    _initialPosition = initialPos;
    _finalPosition = finalPos;
    _timeElapsed = 0.0f;
    _sliding = true;
    Place(initialPos);
}

void ConfigSubmenuBase::ShowPopUp(ConfigPopupType type, PopUpCallback callback) {
    if (OnShowPopUp) OnShowPopUp(type, std::move(callback));
}

void ConfigSubmenuBase::Update() {
    if (!_sliding) return;
    if (_timeElapsed < _targetTime) {
        _timeElapsed += engine::Time::deltaTime();
        // From 800 to 0 in 0.25 seconds, 0.1 seconds elapsed gives t = 0.4 and x = 480.
        const float t = _targetTime > 0.0f ? std::clamp(_timeElapsed / _targetTime, 0.0f, 1.0f) : 1.0f;
        Place(_initialPosition + (_finalPosition - _initialPosition) * t);
        return;
    }
    // Reached on the frame after the time ran out, or at once when `_targetTime` is zero;
    // `Sliding()` stays true until then.
    Place(_finalPosition);
    _sliding = false;
}

void ConfigSubmenuBase::Place(float x) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
}
