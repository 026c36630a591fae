#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
template <class T> class TypeBuilder;
}
class Mission;

/// The count-down of the in-game HUD: on CountDownBegins it shows `_startAmount`, counts down to 1
/// and then "GO", each number held for its clip's length plus `_timeOffset` seconds of real time
/// (so the slowed end of a revive does not slow it), and raises CountDownEnds with "GO", on which
/// the run starts. A pause stops it; resuming before the start counts from the top again.
///
/// It is one of the HUD's components: the HUD holder passes it the six notifications.
class StartCountDown : public BaseIngameUIComponent {
public:
    static constexpr const char* kClipNumber = "IngameCountDown";
    static constexpr const char* kClipGo = "IngameCountDownGO";

    static void Reflect(engine::TypeBuilder<StartCountDown>& type);

    // The HUD's notifications.
    void ShowPause() override;
    void HidePause() override;
    void GameInitialized() override;
    void GameFinished() override;
    void CarInitialized() override {}
    void ControlsInitialized() override {}

    /// Starts (or restarts) the count-down from `_startAmount`.
    void OnCountDownBegins();

    bool Counting() const { return _initialized; }
    int Amount() const { return _amount; }

    int _startAmount = 3;
    engine::Ref<engine::Text> _textNumber;
    float _timeOffset = 1.0f;
    engine::Ref<engine::Animator> _animation;
    /// Seconds each clip plays (the count-down's clips are authored with the HUD).
    float _clipLength = 0.5f;
    engine::Ref<engine::UiImage> _image;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(const char* clip);
    void ShowAmount();

    engine::Ref<Mission> _mission;
    bool _initialized = false;
    int _amount = 0;
    float _timeAnim = 0.0f;
    /// Real seconds the "GO" clip has still to play (0 when it is not playing).
    float _goLeft = 0.0f;
    bool hasBeenPausedDuringGo = false;
    bool _listening = false;
};
