#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class BaseIngameUIComponent;
class Mission;

/// The root of the in-game HUD canvas. It alone hears the run's six state messages on the bus for
/// the HUD and passes each one on to its components in their order; it shows and hides the HUD,
/// fades it in from a full-screen veil, opens the pause screen and tells the ads facade when the
/// player starts and stops driving.
class IngameHolderManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<IngameHolderManager>& type);

    struct Links {
        /// Opens the pause screen and returns it; empty: "GuiPauseNew" through the screen manager.
        std::function<engine::GameObject*()> openPauseScreen;
        /// The run's mission object; empty: the running mission of the run controller's catalogue.
        std::function<Mission*()> runMission;
    };
    /// The installed links (process-wide).
    static Links& Services();
    /// The running mission object of the run (null in free ride or without a run controller).
    static Mission* RunMission();

    engine::Ref<engine::GameObject> _ingameHUD;
    std::vector<engine::Ref<BaseIngameUIComponent>> _baseIngameUis;
    engine::Ref<engine::UiImage> _fadeImage;
    float _totalTimeFade = 0.5f;

    // The bus handlers (public so tests and the run controller's own calls read the same).
    void OnGameInitialized();
    void OnGamePaused();
    void OnGameUnpaused();
    void OnCarLoaded();
    void OnControlsLoaded();
    void OnGameFinished();

    /// The pause screen this holder opened, while it exists.
    engine::GameObject* PauseScreen() const { return _pause.Get(); }
    /// The run's mission object taken at set-up; null in free ride.
    Mission* CurrentMission() const { return _mission.Get(); }
    float FadeTime() const { return _time; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class F> void ForEachComponent(F call);
    void FadeIn();
    engine::Routine Fade(bool toOpaque);
    void ShowHud(bool show);

    float _time = 0.0f;
    engine::Ref<engine::GameObject> _pause;
    engine::RoutineHandle _fadeCorroutine{};
    bool _fading = false;
    engine::Ref<Mission> _mission;
};
