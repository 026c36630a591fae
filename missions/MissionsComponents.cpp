#include "missions/MissionsComponents.h"

#include <array>

#include "core/MissionTypes.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "missions/CheckPointController.h"
#include "missions/CheckpointLookAt.h"
#include "missions/GlowController.h"
#include "missions/Mission.h"
#include "missions/MissionArrive.h"
#include "missions/MissionCheckPoint.h"
#include "missions/MissionExtreme.h"
#include "missions/MissionFreeRide.h"
#include "missions/eDifficult.h"

namespace {
constexpr std::array<std::string_view, 5> kMissionTypes = {"Mission", "MissionArrive", "MissionCheckPoint",
                                                           "MissionExtreme", "MissionFreeRide"};
}

void MissionsComponents::Register() {
    engine::EnumNames::Register<eDifficult>({{"easy", 0}, {"medium", 1}, {"hard", 2}, {"none", 3}});
    engine::TypeRegistry::Register<Mission>("Mission");
    engine::TypeRegistry::Register<MissionArrive>("MissionArrive");
    engine::TypeRegistry::Register<MissionCheckPoint>("MissionCheckPoint");
    engine::TypeRegistry::Register<MissionExtreme>("MissionExtreme");
    engine::TypeRegistry::Register<MissionFreeRide>("MissionFreeRide");
    engine::TypeRegistry::Register<CheckPointController>("CheckPointController");
    engine::TypeRegistry::Register<CheckpointLookAt>("CheckpointLookAt");
    engine::TypeRegistry::Register<GlowController>("GlowController");
}

bool MissionsComponents::IsMissionType(std::string_view typeName) {
    for (std::string_view name : kMissionTypes)
        if (name == typeName) return true;
    return false;
}
