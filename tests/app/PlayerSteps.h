#pragma once
// The steps every end-to-end test of the whole game takes as a player: wait for a widget to settle
// and tap it, go from the launcher to the menu, tap through the popups before a run. They drive a
// `Player`, the input driver or the script recorder: anything with `Until(done, maxFrames)`,
// `Frames(n)` and `Tap(point)`, so what a test records can be replayed by the program.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/Mission.h"
#include "tests/support/UiTap.h"

namespace apptest {

/// Frames a widget must stay tappable in one place before it is tapped: screens slide in, and the
/// program replaying a recorded script must find it there too.
inline constexpr int kSettle = 20;

/// The name of the scene on show.
inline std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

/// True once the menu scene is on show with its car-selection screen.
inline bool MenuShown() { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }

/// The mission of the run, or null.
inline Mission* CurrentMission() { return engine::GameObject::FindObjectOfType<Mission>(); }

template <class Player>
class PlayerSteps {
public:
    /// `settle`: frames a widget must stay tappable in one place before it is tapped.
    explicit PlayerSteps(Player& player, int settle = kSettle) : _player(player), _settle(settle) {}

    /// Waits (at most `maxFrames`) until `object()` can be tapped and has stayed in one place for
    /// the settle frames, then taps its centre. False when it never could be.
    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        std::optional<glm::vec2> last;
        int steady = 0;
        const bool ready = _player.Until([&] {
            const std::optional<glm::vec2> at = testsupport::TapPoint(object());
            steady = at && last && glm::length(*at - *last) < 0.5f ? steady + 1 : 0;
            last = at;
            return steady >= _settle;
        }, maxFrames);
        if (ready) _player.Tap(*last);
        return ready;
    }
    /// The same for the object at `path`.
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 20) {
        return TapWhenReady([path] { return engine::GameObject::Find(path); }, maxFrames);
    }

    /// Loads the launcher and lets the start-up chain hand over to the menu by itself (at most 90 s
    /// of frames). False when the menu never showed.
    bool LaunchToMenu() {
        if (!engine::SceneManager::Instance().LoadScene("SceneLauncher")) return false;
        return _player.Until(MenuShown, 60 * 90);
    }

    /// In the in-game scene: taps away every popup before the run (the control layout's OK, the
    /// briefing's GO) until the count-down has run out and the mission started. False when it never
    /// did within a minute.
    bool ThroughTheBriefing() {
        return _player.Until([&] {
            Mission* mission = CurrentMission();
            if (mission != nullptr && mission->Initated()) return true;
            for (const char* path : {"GuiControlSelection/Panel/Ok", "GuiTutorialMission/Panel/BtnGo"}) {
                if (testsupport::TapPoint(engine::GameObject::Find(path))) {
                    TapWhenReady(path, 60);
                    break;
                }
            }
            return false;
        }, 60 * 60);
    }

private:
    Player& _player;
    int _settle;
};

}  // namespace apptest
