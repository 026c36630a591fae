/*
 * Presents a mission's briefing, with its mode name, number, description and icon, and starts the
 * countdown when it is dismissed. Awake fetches the mission and blocks pausing, Start fills the
 * texts from the mission manager's current MissionInfo, and OnDestroy allows pausing again. Close
 * is the common exit for the bound method and for the app being paused: it broadcasts the
 * countdown, restores the time scale and destroys the screen. In tutorial use, Start leaves the
 * texts alone and SetDescriptionTutorialDragRace can supply the drag race ones.
 */
#include "missions/GuiTutorialMission.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFieldCodecs.h"
#include "missions/IMissionScreensGame.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/SoundManager.h"

namespace {

// Without a language manager the result is an empty string, so callers can assign it without a
// check.
std::string Text(std::string_view key) {
    LanguageManager* languages = LanguageManager::Instance();
    return languages ? languages->GetValue(key) : std::string();
}

// The description's first-line indent is the template's (the description sits in an indented
// rectangle): the canvas text has no indent tag, and an unknown tag would show as written.
constexpr const char* kIndent = "";

}  // namespace

void GuiTutorialMission::Reflect(engine::TypeBuilder<GuiTutorialMission>& type) {
    type.Inherit<Gui>()
        .Field("_missionType", &GuiTutorialMission::_missionType)
        .Field("_missionNumber", &GuiTutorialMission::_missionNumber)
        .Field("_missionDescription", &GuiTutorialMission::_missionDescription)
        .Field("_modeIcon", &GuiTutorialMission::_modeIcon)
        .Field("_modeIconFreeRide", &GuiTutorialMission::_modeIconFreeRide)
        .Field("_cityMap", &GuiTutorialMission::_cityMap)
        .Field("_arrive", &GuiTutorialMission::_arrive)
        .Field("_checkpoint", &GuiTutorialMission::_checkpoint)
        .Field("_truck", &GuiTutorialMission::_truck)
        .Field("_park", &GuiTutorialMission::_park)
        .Field("_race", &GuiTutorialMission::_race)
        .Field("_drift", &GuiTutorialMission::_drift)
        .Field("_bills", &GuiTutorialMission::_bills)
        .Field("_velocity", &GuiTutorialMission::_velocity)
        .Field("_drag", &GuiTutorialMission::_drag)
        .Field("isTutorial", &GuiTutorialMission::isTutorial)
        .Field("sound", &GuiTutorialMission::sound)
        .Field("_descriptionSizeFreeRide", &GuiTutorialMission::_descriptionSizeFreeRide)
        .Field("_descriptionSize", &GuiTutorialMission::_descriptionSize)
        .Method("Close", static_cast<void (GuiTutorialMission::*)()>(&GuiTutorialMission::Close))
        .Method("PlaySound", &GuiTutorialMission::PlaySound);
}
CITYDRIVE_REGISTER_COMPONENT(GuiTutorialMission)

void GuiTutorialMission::Awake() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (missions) _mission = missions->MissionInstance();
    // Pausing stays blocked for as long as this object lives; OnDestroy is the matching release,
    // so the two must be kept as a pair.
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetCanGoPause(false);
}

void GuiTutorialMission::Start() {
    Gui::Start();
    // Filling the texts here would overwrite whatever a tutorial had already put on the screen.
    if (isTutorial) return;
    MissionScriptable* missions = MissionScreens::MissionManager();
    // With no mission manager, a default-constructed info stands in, so the call below still has a
    // number to show.
    const sMissionInfo info = missions ? missions->MissionInfo : sMissionInfo{};
    setDescriptions(std::string(MissionScriptable::ModeName(info.MissionType)), info.Number);
}

void GuiTutorialMission::OnDestroy() {
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetCanGoPause(true);
}

void GuiTutorialMission::OnApplicationPause(bool paused) {
    // A briefing left open while the app was away would hold the run; it closes as its button does.
    if (paused) Close();
}

// A null object, or one without a Button component, is ignored.
void GuiTutorialMission::pressButton(engine::GameObject* button) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->Press();
}

void GuiTutorialMission::Close() {
    // The button and an app pause can both arrive here. The flag is set before anything else, so
    // the countdown message, the sound and the destroy request happen once even if a listener
    // calls Close again.
    if (_closed) return;
    _closed = true;
    GameMessenger::Broadcast(GameMessageType::CountDownBegins);
    engine::Time::SetTimeScale(1.0f);
    PlaySound();
    if (GuiManager* manager = GuiManager::Instance())
        manager->DestroyGui(gameObject());
    else
        engine::Object::Destroy(gameObject());
}

void GuiTutorialMission::PlaySound() {
    // The sound is optional, and it is loaded only when one is set and a sound manager exists.
    if (sound.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundInterface(sound.Load());
}

void GuiTutorialMission::SetDescriptionSize(const engine::Vector2& size) {
    if (_missionDescription)
        if (auto* rect = _missionDescription->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
}

// The mode comes from the mission manager, not from pMissionType, which is ignored; only
// pMissionNumber affects the result. With no manager the screen is filled as for Freeride.
void GuiTutorialMission::setDescriptions(const std::string& pMissionType, int pMissionNumber) {
    (void)pMissionType;
    MissionScriptable* missions = MissionScreens::MissionManager();
    const eMission mode = missions ? missions->MissionInfo.MissionType : eMission::Freeride;

    // One row gathers what differs between modes, so the code after the switch can apply it
    // without knowing the mode. A null entry means that the matching part is skipped.
    struct Row {
        const char* typeKey;         // null: the mode text stays as authored
        const char* descriptionKey;  // null: no description
        std::shared_ptr<engine::Sprite> picture;
        bool freeRideIcon;
    };
    // Extreme and Random keep this empty row: the authored mode text and icon stay, while the
    // description is still rewritten with only the indent.
    Row row{nullptr, nullptr, nullptr, false};
    switch (mode) {
        case eMission::Freeride: row = {nullptr, "lbl_title_mode_freeride", nullptr, false}; break;
        case eMission::Park: row = {"lbl_parking_mode", "lbl_title_mode_park", _park, false}; break;
        case eMission::Checkpoint: row = {"lbl_checkpoints_mode", "lbl_title_mode_checkpoint", _checkpoint, false}; break;
        case eMission::Arrive: row = {"lbl_arrive_mode", "lbl_title_mode_arrive", _arrive, false}; break;
        case eMission::Truck: row = {"lbl_truck_mode", "lbl_title_mode_truck", _truck, false}; break;
        // The last value selects _modeIconFreeRide for the picture. It is true for Drift, Bills
        // and Velocity, the same three modes that eventMission tests below; the two must agree, or
        // the picture would go to the icon that gets hidden.
        case eMission::Drift: row = {"lbl_drift", "txt_drift_tutorial_ingame", _drift, true}; break;
        case eMission::Bills: row = {"lbl_bills", "txt_bills_tutorial_ingame", _bills, true}; break;
        case eMission::Velocity: row = {"lbl_velocity", "txt_velocity_tutorial_ingame", _velocity, true}; break;
        case eMission::Race: row = {"lbl_race_mode", "lbl_title_mode_race", _race, false}; break;
        case eMission::DragRace: row = {"lbl_drag_race", "lbl_drag_description", _drag, false}; break;
        case eMission::Extreme:
        case eMission::Random: break;
    }

    std::string description = kIndent;
    // A sprite that was not assigned leaves the icon as the template has it.
    if (row.picture) {
        engine::UiImage* icon = row.freeRideIcon ? _modeIconFreeRide.Get() : _modeIcon.Get();
        if (icon) icon->sprite = row.picture;
    }
    if (row.typeKey && _missionType) _missionType->text = Text(row.typeKey);
    if (row.descriptionKey) description += Text(row.descriptionKey);
    if (_missionDescription) _missionDescription->text = description;

    // These three modes use the other layout: no mission number, no map, and their own icon and
    // description size. Every other mode, Freeride included, takes the numbered layout.
    const bool eventMission = mode == eMission::Drift || mode == eMission::Bills || mode == eMission::Velocity;
    if (eventMission) {
        if (_missionNumber) _missionNumber->text.clear();
        if (_modeIcon) _modeIcon->gameObject()->SetActive(false);
        if (_cityMap) _cityMap->SetActive(false);
        SetDescriptionSize(_descriptionSizeFreeRide);
    } else {
        // The stored number counts from zero and is shown from one, so mission 0 reads as 1 after
        // the label.
        if (_missionNumber)
            _missionNumber->text = Configuration::GetLanguageValue("lbl_mission_may") + " " + std::to_string(pMissionNumber + 1);
        if (_modeIconFreeRide) _modeIconFreeRide->gameObject()->SetActive(false);
        SetDescriptionSize(_descriptionSize);
    }
}

// Sets the drag race texts and icon directly, without consulting the mission manager. It matches
// the numbered layout except that the number is cleared. When isTutorial is false, a later Start
// would replace these texts through setDescriptions.
void GuiTutorialMission::SetDescriptionTutorialDragRace() {
    if (_missionDescription) _missionDescription->text = std::string(kIndent) + Text("lbl_tutorial_drag");
    if (_modeIcon) _modeIcon->sprite = _drag;
    if (_missionType) _missionType->text = Text("lbl_drag_race");
    if (_missionNumber) _missionNumber->text.clear();
    if (_modeIconFreeRide) _modeIconFreeRide->gameObject()->SetActive(false);
    SetDescriptionSize(_descriptionSize);
}
