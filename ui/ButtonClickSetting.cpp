/*
 * Turns pointer events on a button into scale and colour tweens and a click sound. OnEnable
 * records the resting scale and colour, Grow tweens away from them and Restore tweens back.
 * Pressing starts the feedback, leaving and re-entering toggle it while the press lasts, and
 * release ends it. Each tween is a routine that advances once per frame in game time.
 */
#include "ui/ButtonClickSetting.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Vec3.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/SoundManager.h"

void ButtonClickSetting::Reflect(engine::TypeBuilder<ButtonClickSetting>& type) {
    type.Field("sound", &ButtonClickSetting::sound)
        .Field("bounce", &ButtonClickSetting::bounce)
        .Field("_maxScale", &ButtonClickSetting::_maxScale)
        .Field("changeColor", &ButtonClickSetting::changeColor)
        .Field("_color", &ButtonClickSetting::_color)
        .Field("_changeColorImage", &ButtonClickSetting::_changeColorImage)
        .Method("PlaySound", &ButtonClickSetting::PlaySound);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonClickSetting)

engine::Button* ButtonClickSetting::button() const { return GetComponent<engine::Button>(); }

void ButtonClickSetting::OnEnable() {
    // The resting values are recorded once; a later enabling could otherwise catch a half-grown
    // button and take that as its normal size.
    if (_recorded) return;
    _recorded = true;
    _localScale = transform()->localScale();
    if (engine::Graphic* image = _changeColorImage.Get(); changeColor && image) _colorInicio = image->color;
}

void ButtonClickSetting::PlaySound() {
    if (sound.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundInterface(sound.Load());
}

void ButtonClickSetting::Grow() {
    if (bounce) {
        // The running tween is stopped first, so that two routines never write the scale in the
        // same frame. The target comes from the recorded scale, so repeated calls do not add up: 2
        // with a factor of 1.1 always aims at 2.2.
        StopRoutine(_bounceCoroutine);
        _bounceCoroutine = StartRoutine(ScaleTo(_localScale * _maxScale));
    }
    if (changeColor && _changeColorImage) {
        StopRoutine(_changeColorCoroutine);
        _changeColorCoroutine = StartRoutine(ColorTo(_color));
    }
}

void ButtonClickSetting::Restore() {
    if (bounce) {
        StopRoutine(_bounceCoroutine);
        _bounceCoroutine = StartRoutine(ScaleTo(_localScale));
    }
    if (changeColor && _changeColorImage) {
        StopRoutine(_changeColorCoroutine);
        _changeColorCoroutine = StartRoutine(ColorTo(_colorInicio));
    }
}

void ButtonClickSetting::OnPointerDown(engine::PointerEventData&) {
    Grow();
    _pressed = true;
}

void ButtonClickSetting::OnPointerEnter(engine::PointerEventData&) {
    // Passing over the button without a press has no effect.
    if (_pressed) Grow();
}

void ButtonClickSetting::OnPointerExit(engine::PointerEventData&) {
    if (_pressed) Restore();
}

void ButtonClickSetting::OnDrag(engine::PointerEventData&) { _dragged = true; }

void ButtonClickSetting::OnPointerUp(engine::PointerEventData&) {
    Restore();
    // The sound is decided before the flags below are cleared, as it depends on whether this press
    // was dragged.
    const engine::Button* own = button();
    if (own && own->IsInteractable() && !_dragged) PlaySound();
    _pressed = false;
    _dragged = false;
}

// Starts from the current scale, so a tween that replaces another goes on without a jump. With
// frames of 0.04 s, t runs 0.04, 0.08, 0.1: the last step is cut to land exactly on the target and
// ends without waiting for another frame. While game time stands still, the tween waits.
engine::Routine ButtonClickSetting::ScaleTo(engine::Vector3 target) {
    const engine::Vector3 from = transform()->localScale();
    for (float t = 0.0f; t < kTweenSeconds;) {
        t = std::min(kTweenSeconds, t + engine::Time::deltaTime());
        transform()->SetLocalScale(engine::Vec3::LerpUnclamped(from, target, t / kTweenSeconds));
        if (t < kTweenSeconds) co_await engine::NextFrame();
    }
}

engine::Routine ButtonClickSetting::ColorTo(engine::Color target) {
    engine::Graphic* image = _changeColorImage.Get();
    if (!image) co_return;
    const engine::Color from = image->color;
    for (float t = 0.0f; t < kTweenSeconds;) {
        t = std::min(kTweenSeconds, t + engine::Time::deltaTime());
        // Fetched again on each pass, because the image may be gone after a frame's wait.
        if (engine::Graphic* live = _changeColorImage.Get()) live->color = engine::Color::Lerp(from, target, t / kTweenSeconds);
        if (t < kTweenSeconds) co_await engine::NextFrame();
    }
}
