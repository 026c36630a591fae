#pragma once
#include <string>
#include <vector>

#include "core/MissionTypes.h"
#include "core/SettingsTypes.h"
#include "engine/core/Ref.h"
#include "ui/Gui.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

/// The older 3D pause menu "GuiPause": 3D buttons for the way out (menu, skip tutorial, restart,
/// resume), the language picker, the sound, music and vibration toggles, the steering layout and
/// side, and a gear lever dragged between manual and automatic. Nothing in the game opens it; the
/// in-game pause is "GuiPauseNew". While it is open the game's time almost stops and the effects
/// are silent; when it goes both come back.
class GuiPause : public Gui {
public:
    /// The lever's rest positions (local y): automatic at the top, manual at the bottom.
    static constexpr float kLeverAutomatic = 0.34f, kLeverManual = -0.57f;

    static void Reflect(engine::TypeBuilder<GuiPause>& type);

    /// The mode's name key and whether a number goes with it (free ride has none).
    struct ModeText {
        const char* key = nullptr;
        bool numbered = false;
    };
    static ModeText TextFor(eMission mode);
    /// Whether a lever released at local `y` chooses automatic.
    static bool LeverAutomatic(float y) { return y > (kLeverAutomatic + kLeverManual) / 2.0f; }

    engine::Ref<engine::GameObject> _btnMenu, _btnSkipTutorial, _btnRestart, _btnResume, _btnLanguage, _btnQuests;
    engine::Ref<engine::GameObject> _btnSound, _btnMusic, _btnVibration;
    engine::Ref<engine::GameObject> _btnWheel, _btnArrows, _btnRight, _btnLeft, _btnAutomatic, _btnManual;
    /// Shown while their switch is on.
    engine::Ref<engine::GameObject> _soundOn, _musicOn, _vibrationOn;
    /// The glow beside the chosen item of each pair.
    engine::Ref<engine::GameObject> _glowWheel, _glowArrows, _glowRight, _glowLeft, _glowAutomatic, _glowManual;
    engine::Ref<engine::Transform> _gearLever;
    engine::Ref<engine::TextMesh> _textMode, _textNumber;
    /// The eleven zone markers of the city's secret gifts, in zone order.
    std::vector<engine::Ref<engine::GameObject>> _zones;

    void pressButton(engine::GameObject* button) override;
    /// The back key while in front resumes.
    void pressEscape() override;
    /// The quests' answer: opens "GuiQuests" when true; the menu is active again either way.
    void ShowGuiQuestsCallback(bool show);
    void Resume();
    /// Re-applies every text of the menu (the older language picker calls it when it closes).
    void RefreshTexts();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowSwitches();
    void FillTexts();
    void SetLever(bool automatic);

    eControls _startControls = eControls::SteeringWheel;
    eControlSide _startSide = eControlSide::Left;
    eMission _mode = eMission::Freeride;
    int _number = 0;
    bool _dragging = false;
    bool _closing = false;
};
