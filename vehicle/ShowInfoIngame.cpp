/*
 * Runs a banner through slide in, wait, slide out and removal, one Step per frame. Nothing moves
 * until EnableFade has fixed the two end positions and set `_isFading`; from then on `_state`
 * picks the motion and `_time` counts the seconds spent in that state. Positions go through X,
 * SetX and SetEnd, which prefer a RectTransform and fall back on the plain transform.
 */
#include "vehicle/ShowInfoIngame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void ShowInfoIngame::Reflect(engine::TypeBuilder<ShowInfoIngame>& type) {
    type.Field("_timeFade", &ShowInfoIngame::_timeFade)
        .Field("_timeIdle", &ShowInfoIngame::_timeIdle)
        .Field("_initialXPos", &ShowInfoIngame::_initialXPos)
        .Field("_ignoreIdle", &ShowInfoIngame::_ignoreIdle);
}

float ShowInfoIngame::X() const {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) return rect->anchoredPosition.x;
    return transform()->localPosition().x;
}

void ShowInfoIngame::SetX(float x) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition.x = x;
        return;
    }
    engine::Vector3 p = transform()->localPosition();
    p.x = x;
    transform()->SetLocalPosition(p);
}

void ShowInfoIngame::SetEnd(float x) {
    // The two end positions also put the banner back on its row.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {x, 0.0f};
        return;
    }
    transform()->SetLocalPosition({x, 0.0f, 0.0f});
}

// Turns the offset in `_initialXPos` into a position: shown at 100 with offset 400, the banner
// starts at 500. A second call would add the shown x again.
void ShowInfoIngame::EnableFade() {
    _finalXPos = X();
    _initialXPos += _finalXPos;
    SetX(_initialXPos);
    _time = 0.0f;
    _isFading = true;
}

// The slide out is measured from the shown x, so a banner still sliding in jumps there first.
void ShowInfoIngame::DisableFade() {
    _time = 0.0f;
    _state = StateFadeQuestIngame::FadeOut;
}

void ShowInfoIngame::Update() { Step(engine::Time::deltaTime()); }

void ShowInfoIngame::Step(float dt) {
    if (!_isFading) return;
    _time += dt;
    // Halfway through a 0.3 s fade the share is 0.5, which puts a slide from 500 to 100 at 300. A
    // zero fade time avoids the division and goes straight to the end position.
    const float share = _timeFade > 0.0f ? std::clamp(_time / _timeFade, 0.0f, 1.0f) : 1.0f;
    switch (_state) {
    case StateFadeQuestIngame::FadeIn:
        if (_time < _timeFade) {
            SetX(_initialXPos + (_finalXPos - _initialXPos) * share);
        } else {
            SetEnd(_finalXPos);
            _state = StateFadeQuestIngame::Idle;
            _time = 0.0f;
        }
        break;
    case StateFadeQuestIngame::Idle:
        // `_time` keeps counting under `_ignoreIdle`, so clearing that flag after the idle time
        // has passed starts the slide out on the next step.
        if (_time >= _timeIdle && !_ignoreIdle) {
            _state = StateFadeQuestIngame::FadeOut;
            _time = 0.0f;
        }
        break;
    case StateFadeQuestIngame::FadeOut:
        if (_time < _timeFade) {
            SetX(_finalXPos + (_initialXPos - _finalXPos) * share);
        } else {
            SetEnd(_initialXPos);
            _state = StateFadeQuestIngame::Hidden;
            _time = 0.0f;
        }
        break;
    case StateFadeQuestIngame::Hidden:
        SetX(_initialXPos);
        // The parent is switched off along with the banner, so whatever else hangs under it
        // disappears too.
        if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
        Destroy(gameObject());
        _isFading = false;
        break;
    }
}
