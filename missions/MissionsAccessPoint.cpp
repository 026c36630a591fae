/*
 * Runs one access point from choosing a mission to announcing a car. The start picks the number
 * and tries to place the point, then registers it with the controller above it; a later
 * regeneration from that controller repeats the choice and the placing. The trigger callbacks pass
 * on the number stored by the last choice, so the popup is offered what the point currently stands
 * for.
 */
#include "missions/MissionsAccessPoint.h"

#include "core/Configuration.h"
#include "core/Logger.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/AccessMissionIngame.h"
#include "missions/MissionsAccessController.h"

void MissionsAccessPoint::Reflect(engine::TypeBuilder<MissionsAccessPoint>& type) {
    // The string given to Method must stay equal to the one setPosition passes to Invoke, which
    // names the method to run later.
    type.Field("_missionType", &MissionsAccessPoint::_missionType)
        .Field("_Active", &MissionsAccessPoint::_Active)
        .Field("_minimapPointer", &MissionsAccessPoint::_minimapPointer)
        .Field("_triggerSize", &MissionsAccessPoint::_triggerSize)
        .Method("setPosition", &MissionsAccessPoint::setPosition);
}

void MissionsAccessPoint::Awake() {
    if (GetComponent<engine::Collider>()) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(_triggerSize);
    box->SetIsTrigger(true);
}

void MissionsAccessPoint::Start() {
    generateAccessMission();
    _accessController = GetComponentInParent<MissionsAccessController>(true);
    // Registration follows even when the point has just switched itself off, so the controller can
    // switch it on again later.
    if (MissionsAccessController* controller = _accessController.Get()) controller->addAccessPoints(this);
}

void MissionsAccessPoint::generateAccessMission() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    _missionNumber = MissionsData::GetMissionAvailable(_missionType);
    const MissionState* first = MissionsData::GetStateMission(_missionType, 0);
    const int count = missions ? missions->GetMaxMissionNumber(_missionType) : 0;
    // Number 0 alone is ambiguous: it can mean that mission 0 is next or that nothing is left, and
    // the completed state of mission 0 tells the two apart.
    if (_missionNumber == 0 && first && first->State == eMissionState::completed && count > 0) {
        // Every mission of the mode is done: offer any of them, remembered for the process.
        _missionNumber = engine::Random::Global().Range(0, count);
        Configuration::Instance().setRandomMissionNumber(_missionType, _missionNumber);
    }
    // Without a catalogue the point counts as being in free ride, so it stays on and setPosition
    // keeps retrying.
    const bool freeRide = !missions || missions->MissionInfo.MissionType == eMission::Freeride;
    if (!freeRide) {
        _Active = false;
        gameObject()->SetActive(false);
        return;
    }
    _Active = true;
    setPosition();
}

void MissionsAccessPoint::setPosition() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (!missions) {
        Invoke("setPosition", 0.1f);
        return;
    }
    // A mode without a template of the offered number has no start to stand at: the point hides
    // instead of sitting at the origin.
    if (!missions->LoadBundleMission(_missionType, _missionNumber)) {
        Logger::LogMessage("MissionsAccessPoint", "no mission to offer at the access point " + gameObject()->name(),
                           logType::warning);
        _Active = false;
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 start = missions->GetMissionStartPosition(_missionType, _missionNumber);
    transform()->SetPosition(start + engine::Vector3(0.0f, 0.5f, 0.0f));
}

void MissionsAccessPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    // An empty std::function throws when called, and the handler stays empty until a controller
    // binds it.
    if (OnEnterAccessEvent) OnEnterAccessEvent(_missionType, _missionNumber);
}

void MissionsAccessPoint::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    if (OnExitAccessEvent) OnExitAccessEvent();
}
