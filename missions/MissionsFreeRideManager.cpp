/*
 * Keeps a single process-wide manager whose access points survive scene changes. Awake settles
 * which instance stays, Start creates the set when the conditions for it hold, and afterwards
 * reactiveMissionsAccess only toggles the existing objects as the mode changes. Objects and
 * positions are recorded side by side, and the positions remain listed while the points are
 * hidden.
 */
#include "missions/MissionsFreeRideManager.h"

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "missions/AccessMissionEvent.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/KvAds.h"

namespace {
// Not owning: it is set in Awake and cleared in OnDestroy, so it does not outlive the object.
MissionsFreeRideManager* g_instance = nullptr;
}

void MissionsFreeRideManager::Reflect(engine::TypeBuilder<MissionsFreeRideManager>& type) {
    type.Field("_HoursToMissionsRotation", &MissionsFreeRideManager::_HoursToMissionsRotation)
        .Field("_accessDriftPrefab", &MissionsFreeRideManager::_accessDriftPrefab)
        .Field("_accessBillsPrefab", &MissionsFreeRideManager::_accessBillsPrefab)
        .Field("_accessVelocityPrefab", &MissionsFreeRideManager::_accessVelocityPrefab);
}

MissionsFreeRideManager* MissionsFreeRideManager::Instance() { return g_instance; }

void MissionsFreeRideManager::Awake() {
    if (g_instance && g_instance != this) {
        // The in-game scene is loaded again: the first manager and its points stay.
        _duplicate = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MissionsFreeRideManager::Start() {
    // The copy marked for destruction may still reach its start, and must not create a second set
    // of points.
    if (_duplicate) return;
    MissionScriptable* missions = MissionScreens::MissionManager();
    KvAds* ads = KvAds::GetInstance();
    if (!missions || missions->MissionInfo.MissionType != eMission::Freeride) return;
    if (!ads || !ads->IsRewardedAdAvailableToShow()) return;
    activeMissionsAccessPoints();
}

void MissionsFreeRideManager::OnDestroy() {
    // A duplicate being destroyed must leave the pointer to the first manager alone.
    if (g_instance == this) g_instance = nullptr;
}

void MissionsFreeRideManager::activeMissionsAccessPoints() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (!missions) return;
    // One set at a time: a second call replaces the points instead of piling them up.
    for (const auto& ref : _accessEvents)
        if (engine::GameObject* old = ref.Get()) engine::Object::Destroy(old);
    _accessEvents.clear();
    _accessPositions.clear();
    for (const auto& mission : missions->getMissionsFreerideActives()) {
        if (!mission) continue;
        const int number = mission->MissionNumber();
        // The draw holds the catalogue's own templates, so the kind is the mode whose template it is.
        const std::string* path = nullptr;
        // A number can occur in several modes, so the pointers are compared: if Drift and Bills
        // both have a number 2 and the draw holds the Bills one, the first test fails and the
        // second picks the bills template.
        if (missions->LoadBundleMission(eMission::Drift, number) == mission) path = &_accessDriftPrefab;
        else if (missions->LoadBundleMission(eMission::Bills, number) == mission) path = &_accessBillsPrefab;
        else if (missions->LoadBundleMission(eMission::Velocity, number) == mission) path = &_accessVelocityPrefab;
        if (!path || path->empty()) continue;
        // Parenting to this persistent object carries the points across scene loads with it.
        engine::GameObject* point = engine::Template::Instantiate(engine::TemplateRef{*path}, transform());
        if (!point) {
            Logger::LogMessage("MissionsFreeRideManager", "no access template " + *path, logType::error);
            continue;
        }
        const engine::Vector3 at = mission->StartPosition() + engine::Vector3(0.0f, 1.0f, 0.0f);
        point->transform()->SetPosition(at);
        if (auto* access = point->GetComponent<AccessMissionEvent>()) access->setMissionNumber(number);
        _accessEvents.emplace_back(point);
        // Pushed only together with the object, so skipped missions leave no gap. AccessEvents
        // drops dead objects, so its indexes may differ from those of the positions.
        _accessPositions.push_back(at);
    }
    // A direct call outside free ride would otherwise leave the new points visible.
    reactiveMissionsAccess();
}

void MissionsFreeRideManager::reactiveMissionsAccess() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    const bool freeRide = missions && missions->MissionInfo.MissionType == eMission::Freeride;
    for (const auto& ref : _accessEvents)
        if (engine::GameObject* point = ref.Get()) point->SetActive(freeRide);
}

std::vector<engine::GameObject*> MissionsFreeRideManager::AccessEvents() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : _accessEvents)
        if (engine::GameObject* point = ref.Get()) out.push_back(point);
    return out;
}
