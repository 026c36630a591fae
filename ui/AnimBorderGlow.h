#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
template <class T> class TypeBuilder;
}  // namespace engine

enum class AnimBorderFadeState { FadeIn = 0, FadeOut = 1, Idle = 2 };

/// One glow running along a frame's edge: from its position plus the initial offset to its
/// position plus the final offset over `_targetAnimTime` seconds, fading in near the start and out
/// near the end (`_startFadeByProgress` of the way). `AnimBorder` drives it step by step.
class AnimBorderGlow : public engine::Component {
public:
    using AnimBorderEvent = std::function<void()>;

    static void Reflect(engine::TypeBuilder<AnimBorderGlow>& type);

    /// Back at the start, its image clear, timers at 0, not finished.
    void ResetGlow();
    /// One frame of the run and of the fade.
    void Step(float delta, float unscaledDelta);
    bool Finished() const { return _finished; }
    AnimBorderFadeState FadeState() const { return _fadeState; }

    float _targetAnimTime = 1.0f;
    float _targetFadeTime = 0.2f;
    float _startFadeByProgress = 0.2f;
    float _offsetInitialPositionX = 0.0f;
    float _offsetInitialPositionY = 0.0f;
    float _offsetFinalPositionX = 0.0f;
    float _offsetFinalPositionY = 0.0f;
    /// Raised when the glow reaches its end.
    AnimBorderEvent OnAnimFinished;

protected:
    void Awake() override;

private:
    void Place(glm::vec2 p);
    glm::vec2 Position() const;
    void StartFade(AnimBorderFadeState state, float alpha);

    glm::vec2 _starttranslationPos{0.0f};
    glm::vec2 _finalTranslationPos{0.0f};
    float _timeAnim = 0.0f;
    float _timeFade = 0.0f;
    engine::Ref<engine::Graphic> _image;
    AnimBorderFadeState _fadeState = AnimBorderFadeState::Idle;
    engine::Color _colorTransition = engine::Color::White();
    float targetAlpha = 0.0f;
    bool _finished = true;
};
