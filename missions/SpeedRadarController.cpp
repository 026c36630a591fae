/*
 * Gathers the cameras below this object on first request and filters them by their live state on
 * each later query.
 */
#include "missions/SpeedRadarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "missions/RadarController.h"

void SpeedRadarController::Reflect(engine::TypeBuilder<SpeedRadarController>& type) { (void)type; }
CITYDRIVE_REGISTER_COMPONENT(SpeedRadarController)

const std::vector<engine::Ref<RadarController>>& SpeedRadarController::getRadares() const {
    // The flag, not an empty list, marks the search as done, so a holder without cameras is
    // searched once; cameras added afterwards are not picked up.
    if (!_found) {
        _found = true;
        for (RadarController* radar : gameObject()->GetComponentsInChildren<RadarController>(true)) _radares.emplace_back(radar);
    }
    return _radares;
}

std::vector<engine::Vector3> SpeedRadarController::ActiveCameraPositions() const {
    std::vector<engine::Vector3> places;
    for (const auto& radar : getRadares())
        if (radar && radar->isActive()) places.push_back(radar->transform()->position());
    return places;
}
