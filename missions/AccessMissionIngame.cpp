/*
 * Decides whether the current car may play the mission offered and shows one of two panels
 * accordingly. SetMissionAccess asks RefusalKey first: a non-empty key fills the refusal panel and
 * ends the call, while an empty one leads on to the mission name, the start button and the access
 * panel. Both panels are hidden at Start and again on each GameInitialized message, so an offer
 * does not carry over into a newly set up run.
 */
#include "missions/AccessMissionIngame.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/IMissionGame.h"
#include "missions/IMissionScreensGame.h"
#include "vehicle/CarController.h"

void AccessMissionIngame::Reflect(engine::TypeBuilder<AccessMissionIngame>& type) {
    type.Field("_textMissionName", &AccessMissionIngame::_textMissionName)
        .Field("_textButtonStart", &AccessMissionIngame::_textButtonStart)
        .Field("_textNotAllowed", &AccessMissionIngame::_textNotAllowed)
        .Field("_buttonStart", &AccessMissionIngame::_buttonStart)
        .Field("_rootAccess", &AccessMissionIngame::_rootAccess)
        .Field("_rootNotAllowed", &AccessMissionIngame::_rootNotAllowed)
        .Method("DisableAccessMission", &AccessMissionIngame::DisableAccessMission);
}

void AccessMissionIngame::Awake() {
    GameMessenger::AddListener(GameMessageType::GameInitialized, this, &AccessMissionIngame::DisableAccessMission);
}

// Mirrors Awake: the message, object and method must match those registered there.
void AccessMissionIngame::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &AccessMissionIngame::DisableAccessMission);
}

void AccessMissionIngame::Start() { DisableAccessMission(); }

void AccessMissionIngame::DisableAccessMission() {
    if (_rootAccess) _rootAccess->SetActive(false);
    if (_rootNotAllowed) _rootNotAllowed->SetActive(false);
}

std::string_view AccessMissionIngame::NameKey(eMission mode) {
    switch (mode) {
        case eMission::Freeride: return "lbl_freeride_missions";
        case eMission::Park: return "lbl_park_missions";
        case eMission::Checkpoint: return "lbl_checkpoints_missions";
        case eMission::Arrive: return "lbl_arrive_missions";
        case eMission::Race: return "lbl_race_missions";
        case eMission::Truck: return "lbl_truck_missions";
        case eMission::DragRace: return "lbl_drag_missions";
        default: return {};
    }
}

// Trucks are refused in the four car modes, other vehicles in Truck, and electric engines in
// DragRace. A truck at a Race point gets "txt_for_this_mode_car"; a mode not listed refuses
// nobody.
std::string_view AccessMissionIngame::RefusalKey(eMission mode, bool truck, bool electric) {
    switch (mode) {
        case eMission::Park:
        case eMission::Checkpoint:
        case eMission::Arrive:
        case eMission::Race: return truck ? "txt_for_this_mode_car" : "";
        case eMission::Truck: return truck ? "" : "txt_for_this_mode";
        case eMission::DragRace: return electric ? "txt_for_this_mode_drag" : "";
        default: return {};
    }
}

void AccessMissionIngame::SetMissionAccess(eMission missionType, int missionNumber) {
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    // With no game, car or controller both flags below are false, so the check runs as for a
    // non-electric car: Truck is refused and the other modes are open.
    const CarController* controller = car ? car->GetComponent<CarController>() : nullptr;
    const std::string_view refusal =
        RefusalKey(missionType, controller && controller->IsTruck(), controller && controller->_electricEngine);
    // This branch returns before the start button is touched, so a refused point never binds its
    // mission.
    if (!refusal.empty()) {
        if (_textNotAllowed) _textNotAllowed->text = Configuration::GetLanguageValue(std::string(refusal));
        if (_rootAccess) _rootAccess->SetActive(false);
        if (_rootNotAllowed) _rootNotAllowed->SetActive(true);
        return;
    }
    if (const std::string_view key = NameKey(missionType); !key.empty() && _textMissionName)
        _textMissionName->text = Configuration::GetLanguageValue(std::string(key));
    if (engine::Button* start = _buttonStart.Get()) {
        // One way in at a time: the handler of the point met before goes.
        start->onClick.RemoveAllListeners();
        // Persistent listeners are switched off by index as well, which leaves the one added next
        // to answer the click.
        for (int i = 0; i < start->onClick.GetPersistentEventCount(); ++i) start->onClick.SetPersistentListenerState(i, false);
        // Mode and number are captured by value and so outlive this call. The run is looked up at
        // the click, which does nothing if there is none.
        start->onClick.AddListener([missionType, missionNumber] {
            if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->initMissionFromFreeride(missionType, missionNumber);
        });
    }
    if (_textButtonStart) _textButtonStart->text = Configuration::GetLanguageValue("start");
    // One panel goes off as the other comes on, the reverse of the refusal branch, so the two do
    // not show together.
    if (_rootNotAllowed) _rootNotAllowed->SetActive(false);
    if (_rootAccess) _rootAccess->SetActive(true);
}
