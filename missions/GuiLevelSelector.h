#pragma once
#include <array>
#include <vector>

#include "core/MissionTypes.h"
#include "core/eScene.h"
#include "engine/core/Ref.h"
#include "ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class MissionScriptable;

/// The entry screen of the missions scene: one button per mode, the mode information popup, the
/// car checks of each mode (a truck for truck missions, no truck elsewhere, no electric car in a
/// drag race), and the play button that starts the chosen mission behind the loading screen.
///
/// One per scene: the first registers as the instance, later copies destroy themselves.
class GuiLevelSelector : public Gui {
public:
    /// The modes of the mode buttons, in button order.
    static constexpr std::array<eMission, 6> missionsNumber{eMission::Freeride, eMission::Park,     eMission::Arrive,
                                                           eMission::Truck,    eMission::Checkpoint, eMission::Race};

    static void Reflect(engine::TypeBuilder<GuiLevelSelector>& type);

    /// The registered selector, or null.
    static GuiLevelSelector* Instance();

    /// A mode button: checks the car against the mode, then opens the mode's information.
    void ShowInfo(int missionType);
    /// Records mission `pNumber` of mode `pMission` as the run's selection, unless the car cannot
    /// play that mode.
    void SelectLevel(int pMission, int pNumber);
    /// The play button: remembers that the mode choice was seen, then goIngame.
    void Play();
    /// Starts the selected mission behind the loading screen; only the first call does anything.
    void goIngame();
    /// The popups' "take the truck" and "take the starter car" buttons: store the car, go to the menu.
    void SetTruck();
    void SetCar();
    /// The first-run tutorial was skipped over this screen: its buttons answer again, and play waits
    /// for a mission to be chosen.
    void TutorialSkipped();
    /// Back to the menu scene.
    void goBack();
    /// The information popup's next-mode arrow: the next mode of the list (after the last, the first).
    void ChangeInfo();
    /// Closes one of the car popups and makes the mode buttons usable again.
    void ClosePopUp(engine::GameObject* popup);
    /// A car popup's close button: closes the first car popup shown.
    void ClosePopUp();
    /// Hides the information popup's background and closes the popup (when one exists).
    void closeBackgroundModeInfo();
    /// Shows the new-levels label of every mode button whose mode has a mission marked new.
    void CheckNewMissions();
    /// The in-game scene behind the loading screen; any other scene through the screen manager.
    void LoadScene(eScene scene);

    /// The selected car is a truck.
    static bool CheckTruckSelected();
    /// The selected car is an electric car.
    static bool CheckCarIsElectric();
    /// The car suits the shown mode: a truck, or a mode other than Truck.
    bool checkTruckSelected() const;
    /// Screen height / 720.
    static float GetScale();
    /// How the selector's canvases match the screen: by width (0) on screens 1152 or more pixels
    /// high and on screens narrower than 16:9 (a 4:3 screen matched by height would cut the outer
    /// mode buttons off), else by height (1).
    static float CanvasMatch();
    /// A mode can be played: free ride always; another mode when the shared catalogue holds
    /// missions for it (a mode whose missions are not made yet is shown but not offered).
    static bool ModePlayable(eMission mode);

    eMission MissionSelected() const { return _missionSelected; }
    eMission CurrentMission() const { return _currentMission; }
    bool IsPopUpOpen() const { return _isPopUpOpen; }
    bool IsGoInGameSelected() const { return _isGoInGameSelected; }
    /// One-shot requests to the next information popup to show its truck or car popup.
    bool TakeTruckSelected();
    bool TakeCarSelected();
    /// Makes every mode button usable or not (a mode that cannot be played never is).
    void SetModeButtonsInteractable(bool interactable);
    /// Shows the play button on or off.
    void SetPlayButton(bool on);
    void SetPopUpOpen(bool open) { _isPopUpOpen = open; }

    std::vector<engine::Ref<engine::GameObject>> _levelButtons;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::Text> _driverName;
    engine::Ref<engine::GameObject> _SelectTruckPopUp;
    engine::Ref<engine::GameObject> _SelectCarPopUp;
    engine::Ref<engine::GameObject> _SelectNoElectricCar;
    engine::Ref<engine::GameObject> _btnPlayOn;
    engine::Ref<engine::GameObject> _btnPlayOff;
    engine::Ref<engine::GameObject> _selectModeContainer;
    engine::Ref<engine::GameObject> _backgroundModeInfo;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void pressButton(engine::GameObject* button) override;
    void pressEscape() override;

private:
    /// Shows the car popup `popup`: the play button goes off and the next popup shows its own.
    void OpenCarPopUp(engine::GameObject* popup);
    /// Opens "GuiModeInfo" for `mode`.
    void OpenModeInfo(eMission mode);

    eMission _currentMission = eMission::Freeride;
    eMission _missionSelected = eMission::Freeride;
    bool _isPopUpOpen = false;
    bool _isGoInGameSelected = false;
    bool _isTruckSelected = false;
    bool _isCarSelected = false;
    bool _registered = false;
    bool _tutorialOnly = false;
    int _closePopupSubscription = -1;
};
