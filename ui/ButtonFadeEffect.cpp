/*
 * Blinks a sprite by counting one timer down on unscaled time and writing it into the sprite's
 * alpha each frame, so a time scale of 0 does not stop it.
 */
#include "ui/ButtonFadeEffect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

void ButtonFadeEffect::Reflect(engine::TypeBuilder<ButtonFadeEffect>& type) {
    type.Field("_maxTime", &ButtonFadeEffect::_maxTime);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonFadeEffect)

void ButtonFadeEffect::Awake() { _renderer = GetComponent<engine::SpriteRenderer>(); }

void ButtonFadeEffect::Update() {
    if (_time > 0.0f) {
        _time = std::max(0.0f, _time - engine::Time::unscaledDeltaTime());
        if (engine::SpriteRenderer* sprite = _renderer.Get()) {
            engine::Color c = sprite->color();
            // The alpha is the remaining time, so a period longer than 1 s holds at full a while.
            c.a = std::clamp(_hide ? _time : 1.0f - _time, 0.0f, 1.0f);
            sprite->SetColor(c);
        }
    }
    // `_time` starts at 0 and `_hide` at false, so the first Update only loads the timer and flips
    // the flag: the blink begins by fading out.
    if (_time <= 0.0f) {
        _time = _maxTime;
        _hide = !_hide;
    }
}
