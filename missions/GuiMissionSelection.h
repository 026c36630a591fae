#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CarTypes.h"
#include "core/MissionTypes.h"
#include "core/eScene.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine
class ButtonMission;
class ButtonMove;
class Drag;
class EnableByPlatform;
class FadeScreen;
class MissionScriptable;

/// The 3D mode and mission menu of "SceneMissionSelection": a column of sliding mode buttons, a
/// scrolling strip of mission buttons, popups for a car that cannot play the chosen mode, a play
/// button and a back button, all pressed by rays from the interface camera. It writes the chosen
/// mode and mission into the catalogue's selection and loads the in-game scene.
///
/// The first opening of an installation deals the mode buttons into a random order that is kept
/// from then on. Taps count only after the entry animation (`kEntryGuard` seconds), and a touch
/// that slid more than `kTapSlop` pixels is a drag of the strip, not a tap on a mission.
class GuiMissionSelection : public engine::Component {
public:
    /// A mode button and the mode it opens.
    struct ButtonModes {
        eMission _type = eMission::Freeride;
        engine::Ref<ButtonMove> _object;

        template <class V> static void Members(V&& visit) {
            visit("_type", &ButtonModes::_type);
            visit("_object", &ButtonModes::_object);
        }
    };

    /// Pixels a finger may slide and still tap a mission button.
    static constexpr float kTapSlop = 23.0f;
    /// Seconds after opening during which taps do nothing.
    static constexpr float kEntryGuard = 1.5f;
    /// How far the menu's rays reach.
    static constexpr float kRayLength = 20.0f;
    /// The mission strip: the first button's place, the step between buttons.
    static constexpr float kStripX = 4.32f;
    static constexpr float kStripFirstY = 1.886f;
    static constexpr float kStripStep = 1.18f;
    /// The strip container's resting x and its top before scrolling.
    static constexpr float kStripLeft = -0.75f;

    static void Reflect(engine::TypeBuilder<GuiMissionSelection>& type);

    /// A finger went down, moved or came up at a screen position (pixels, origin bottom left).
    void OnPointerDown(const engine::Vector3& screen);
    void OnPointerMove(const engine::Vector3& screen);
    void OnPointerUp(const engine::Vector3& screen);

    /// Leaves for `scene` behind the exit clip and a fade (only the first call does anything).
    void LoadScene(eScene scene);
    /// The play button: starts the selected mission unless the car cannot play its mode.
    void goIngame();
    void createMenuFreeride();
    void createMenuArrive() { createMenuMode(eMission::Arrive, true); }
    void createMenuPark() { createMenuMode(eMission::Park, true); }
    void createMenuCheckpoints() { createMenuMode(eMission::Checkpoint, true); }
    void createMenuExtreme() { createMenuMode(eMission::Extreme, false); }
    void createMenuRace() { createMenuMode(eMission::Race, true); }
    void createMenuTruck() { createMenuMode(eMission::Truck, true); }
    void createMenuRandom();
    /// The random button: a random mode for the car and its first open mission.
    void SelectRandom();
    /// Fills the strip with the mode's mission buttons (or shows the car popup the mode needs).
    void createButtons();
    /// The mode buttons in their order: dealt at random the first time, then as stored.
    void setButtonsOrder();
    void setRandomOrder();
    void RandomizeOrder();
    /// Every mode button back in the column, unselected; the popups hidden.
    void SetUnselectedMissionButtons();
    void SetUnselectedPopups();
    /// The selected car is a truck / of class A or S.
    bool checkTruckSelected() const;
    bool checkClassASSelected() const;

    /// Where the strip scrolls to show mission `target` of a strip whose right limit is `right`.
    static float ScrollGoalY(int target, float right);
    /// The column's slot `k` (local y).
    float SlotY(int k) const { return _yFirstPos - _yDistance * static_cast<float>(k); }
    /// The stored key of a mode button's slot.
    static std::string MenuPositionKey(const engine::GameObject& button);

    eMission MissionType() const { return _missionType; }
    bool CanGoIngame() const { return canGoIngame; }
    bool InAnimationTime() const { return _isInAnimationTime; }
    bool CountsAsTap() const { return _canTouchMussion; }
    bool Leaving() const { return !_active; }
    eScene NextScene() const { return _nextScene; }
    ButtonMission* SelectedMission() const { return _buttonMission.Get(); }
    /// The mission buttons now in the strip, top first.
    std::vector<ButtonMission*> MissionButtons() const;
    /// The mode button of `mode`, or null.
    ButtonMove* ModeButton(eMission mode) const;

    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    std::vector<ButtonModes> _btnModes;
    engine::Ref<engine::GameObject> _btnExtreme;
    engine::Ref<engine::GameObject> _btnMission;
    engine::Ref<engine::GameObject> _btnPlay;
    engine::Ref<engine::GameObject> _btnPlayPress;
    engine::Ref<engine::GameObject> _btnBack;
    engine::Ref<engine::GameObject> _labelNew;
    engine::Ref<engine::GameObject> _missionsContainer;
    engine::Ref<engine::GameObject> _popupGetTruck;
    engine::Ref<engine::GameObject> _popupGetCar;
    engine::Ref<engine::GameObject> _popupGetClassAS;
    engine::Ref<engine::GameObject> _popupRandomMode;
    engine::Ref<engine::GameObject> _popupFreeRide;
    engine::Ref<engine::GameObject> _popupSelectMode;
    engine::Ref<engine::GameObject> _btnGetTruck;
    engine::Ref<engine::GameObject> _btnGetCar;
    engine::Ref<engine::GameObject> _btnGetClassAS;
    engine::Ref<FadeScreen> _fadeScreen;
    engine::Ref<EnableByPlatform> checkPlatform;
    float _rightPos = -1.2f;
    float _leftPos = -1.62f;
    float _yFirstPos = 2.57f;
    float _yDistance = 0.77f;

protected:
    void Start() override;
    void Update() override;

private:
    /// The menus of the modes with a mission strip; `feedback` clears the mode's "new" badge.
    void createMenuMode(eMission mode, bool feedback);
    /// Puts `button` at the column's x of a selected button and selects it.
    void SelectModeButton(ButtonMove* button);
    /// The popup the car needs for `mode`, or null when it can play it.
    engine::GameObject* CarPopupFor(eMission mode) const;
    /// The nearest menu object under `screen`, or null.
    engine::GameObject* CastRay(const engine::Vector3& screen) const;
    // A mode button of the column: the button (a 3D mode button, or a plain object), the menu it
    // opens and the name analytics gets.
    struct ModeEntry {
        engine::Ref<ButtonMove> GuiMissionSelection::*button;
        engine::Ref<engine::GameObject> GuiMissionSelection::*object;
        void (GuiMissionSelection::*open)();
        const char* analytics;
    };
    // A car offer of the mode popups: the car it chooses and the mode it suits.
    struct CarButton {
        engine::Ref<engine::GameObject> GuiMissionSelection::*object;
        eCar car;
        eMission mode;
    };
    /// The mode button `hit` is, or null.
    const ModeEntry* FindMode(const engine::GameObject* hit) const;
    /// The car offer `hit` is, or null.
    const CarButton* FindCarOffer(const engine::GameObject* hit) const;
    void OnMissionTapped(ButtonMission* button);
    void SetSelection(eMission mode, int number);
    void AnalyticsMode(const char* name);

    engine::Routine HideButtons(bool pHide);
    engine::Routine MoveDragToLastCompleteMission(Drag* drag, int target, float right);
    engine::Routine WaitAnimation();
    engine::Routine LoadSceneRoutine(eScene scene);

    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _btnTouch;
    engine::Ref<ButtonMission> _buttonMission;
    engine::Ref<ButtonMove> _btnFreeRide;
    engine::Ref<ButtonMove> _btnCheckpoints;
    engine::Ref<ButtonMove> _btnArrive;
    engine::Ref<ButtonMove> _btnPark;
    engine::Ref<ButtonMove> _btnTruck;
    engine::Ref<ButtonMove> _btnRace;
    engine::Ref<ButtonMove> _btnRandom;
    engine::RoutineHandle _playFade;
    engine::Vector3 _initTouchPosition{0.0f};
    eMission _missionType = eMission::Freeride;
    eScene _nextScene = eScene::None;
    bool canGoIngame = false;
    bool _canTouchMussion = true;
    bool _showLabel = false;
    bool _isInAnimationTime = true;
    bool _active = true;
};
