#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// The states of a sliding HUD banner.
enum class StateFadeQuestIngame : int { FadeIn = 0, Idle = 1, FadeOut = 2, Hidden = 3 };

/// A banner that slides in along x, waits, slides back out and removes itself: the base of the
/// stunt-bonus labels and the quest toasts. A banner is used once.
class ShowInfoIngame : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowInfoIngame>& type);

    float _timeFade = 0.3f;
    float _timeIdle = 3.0f;
    /// Slide offset from the shown position; after EnableFade it holds the hidden x.
    float _initialXPos = 400.0f;
    /// Stay until DisableFade is called.
    bool _ignoreIdle = false;

    /// Takes the current x as the shown position, jumps to the hidden one and starts sliding in.
    void EnableFade();
    /// Starts sliding out now.
    void DisableFade();
    /// One frame of the state machine (Update calls it with the frame time).
    void Step(float dt);

    StateFadeQuestIngame State() const { return _state; }
    void SetState(StateFadeQuestIngame state) { _state = state; }
    bool IsFading() const { return _isFading; }
    float FinalXPos() const { return _finalXPos; }
    float InitialXPos() const { return _initialXPos; }
    float StateTime() const { return _time; }
    void SetStateTime(float time) { _time = time; }
    /// The banner's x: its anchored x on a canvas, else its local x.
    float X() const;

protected:
    void Update() override;

private:
    void SetX(float x);
    void SetEnd(float x);
    float _finalXPos = 0.0f;
    bool _isFading = false;
    float _time = 0.0f;
    StateFadeQuestIngame _state = StateFadeQuestIngame::FadeIn;
};
