/*
 * Moves one glow in a straight line between two points and fades its image near both ends.
 * ResetGlow must come before a run: it places the glow at the start, finds the image and clears
 * the timers. Each Step then moves the glow, reports the finish once, and picks the fade from the
 * distance covered rather than from the time. Movement uses the scaled delta and the fade the
 * unscaled one.
 */
#include "ui/AnimBorderGlow.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void AnimBorderGlow::Reflect(engine::TypeBuilder<AnimBorderGlow>& type) {
    type.Field("_targetAnimTime", &AnimBorderGlow::_targetAnimTime)
        .Field("_targetFadeTime", &AnimBorderGlow::_targetFadeTime)
        .Field("_startFadeByProgress", &AnimBorderGlow::_startFadeByProgress)
        .Field("_offsetInitialPositionX", &AnimBorderGlow::_offsetInitialPositionX)
        .Field("_offsetInitialPositionY", &AnimBorderGlow::_offsetInitialPositionY)
        .Field("_offsetFinalPositionX", &AnimBorderGlow::_offsetFinalPositionX)
        .Field("_offsetFinalPositionY", &AnimBorderGlow::_offsetFinalPositionY);
}
CITYDRIVE_REGISTER_COMPONENT(AnimBorderGlow)

glm::vec2 AnimBorderGlow::Position() const {
    if (const engine::RectTransform* rect = GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    return glm::vec2(transform()->localPosition());
}

void AnimBorderGlow::Place(glm::vec2 p) {
    if (engine::RectTransform* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = p;
    else transform()->SetLocalPosition({p.x, p.y, transform()->localPosition().z});
}

// Both ends are fixed from where the object stands now, before any run moves it. At x = 10 with
// offsets -5 and 20 the run goes from 5 to 30.
void AnimBorderGlow::Awake() {
    const glm::vec2 here = Position();
    _starttranslationPos = here + glm::vec2(_offsetInitialPositionX, _offsetInitialPositionY);
    _finalTranslationPos = here + glm::vec2(_offsetFinalPositionX, _offsetFinalPositionY);
}

void AnimBorderGlow::ResetGlow() {
    Place(_starttranslationPos);
    _image = GetComponentInChildren<engine::Graphic>(true);
    if (engine::Graphic* image = _image.Get()) {
        _colorTransition = image->color;
        _colorTransition.a = 0.0f;
        image->color = _colorTransition;
    }
    _timeAnim = 0.0f;
    _timeFade = 0.0f;
    _finished = false;
    _fadeState = AnimBorderFadeState::Idle;
}

void AnimBorderGlow::StartFade(AnimBorderFadeState state, float alpha) {
    _fadeState = state;
    targetAlpha = alpha;
    _timeFade = 0.0f;
}

void AnimBorderGlow::Step(float delta, float unscaledDelta) {
    // The frame that uses up the time still only moves the glow; the finish is reported on the
    // next Step. With a target of 1, 0.99 + 0.02 gives 1.01, clamped to ratio 1, and the following
    // call takes the other branch.
    if (_timeAnim < _targetAnimTime) {
        _timeAnim += delta;
        const float ratio = _targetAnimTime > 0.0f ? std::clamp(_timeAnim / _targetAnimTime, 0.0f, 1.0f) : 1.0f;
        Place(_starttranslationPos + (_finalTranslationPos - _starttranslationPos) * ratio);
    } else {
        Place(_finalTranslationPos);
        if (!_finished) {
            // Set before the callback, because AnimBorder's handler reads Finished() and may call
            // ResetGlow, which clears the flag again for a new run.
            _finished = true;
            if (OnAnimFinished) OnAnimFinished();
        }
    }
    const float run = glm::distance(_starttranslationPos, _finalTranslationPos);
    // A run of no length counts as complete, which also avoids dividing by zero.
    const float p = run > 0.0f ? glm::distance(_starttranslationPos, Position()) / run : 1.0f;
    if (p < _startFadeByProgress && _fadeState == AnimBorderFadeState::Idle) {
        StartFade(AnimBorderFadeState::FadeIn, 1.0f);
    } else if (p > _startFadeByProgress && p < 1.0f - _startFadeByProgress && _fadeState == AnimBorderFadeState::FadeIn) {
        // Fade out starts only from Idle, so the middle stretch has to release the fade-in state.
        // With 0.2 that stretch lies between 0.2 and 0.8 of the way.
        _fadeState = AnimBorderFadeState::Idle;
    } else if (p > 1.0f - _startFadeByProgress && _fadeState == AnimBorderFadeState::Idle) {
        StartFade(AnimBorderFadeState::FadeOut, 0.0f);
    }
    if (_timeFade < _targetFadeTime) {
        _timeFade += unscaledDelta;
        if (engine::Graphic* image = _image.Get()) {
            const float f = std::clamp(_timeFade / _targetFadeTime, 0.0f, 1.0f);
            // Blends from the current alpha, not from the alpha at the fade's start, so the change
            // is not linear. Over 0.2 s in steps of 0.05, a fade in gives 0.25, 0.625, 0.906 and
            // 1.
            _colorTransition.a += (targetAlpha - _colorTransition.a) * f;
            image->color = _colorTransition;
        }
    }
}
