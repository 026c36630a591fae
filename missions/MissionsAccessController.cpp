/*
 * Binds the city's access points to the in-game access popup and finds a point by its mode. Two
 * lists are kept: one is rebuilt from the child hierarchy at the start and receives the handlers,
 * the other grows as points register themselves and serves repositioning and the lookup by mode.
 * The binding therefore does not depend on whether the points have registered yet.
 */
#include "missions/MissionsAccessController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "missions/AccessMissionIngame.h"
#include "missions/MissionsAccessPoint.h"

void MissionsAccessController::Reflect(engine::TypeBuilder<MissionsAccessController>& type) {
    type.Field("_accessMissionIngame", &MissionsAccessController::_accessMissionIngame);
}

void MissionsAccessController::Start() {
    if (!_accessMissionIngame) _accessMissionIngame = engine::GameObject::FindObjectOfType<AccessMissionIngame>(true);
    _missionsAccessPoints.clear();
    for (MissionsAccessPoint* point : GetComponentsInChildren<MissionsAccessPoint>(true)) {
        _missionsAccessPoints.emplace_back(point);
        // Handles, so a popup gone with its interface is never called.
        engine::Ref<AccessMissionIngame> popup = _accessMissionIngame;
        point->OnEnterAccessEvent = [popup](eMission mode, int number) {
            if (AccessMissionIngame* p = popup.Get()) p->SetMissionAccess(mode, number);
        };
        point->OnExitAccessEvent = [popup] {
            if (AccessMissionIngame* p = popup.Get()) p->DisableAccessMission();
        };
    }
}

void MissionsAccessController::addAccessPoints(MissionsAccessPoint* point) {
    if (point) _accessPoints.emplace_back(point);
}

void MissionsAccessController::repositionAccessPoints() {
    for (const auto& ref : _accessPoints) {
        MissionsAccessPoint* point = ref.Get();
        if (!point) continue;
        // Switching on comes first, because the regeneration may switch the point off again when
        // the current mission is not free ride.
        point->gameObject()->SetActive(true);
        point->generateAccessMission();
    }
}

// A switched-off point still counts, since only its mode is compared.
engine::Transform* MissionsAccessController::getMissionAccesPosition(eMission mode) const {
    for (const auto& ref : _accessPoints)
        if (MissionsAccessPoint* point = ref.Get(); point && point->getMissionType() == mode) return point->transform();
    return nullptr;
}
