#pragma once
#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A marker naming a mode and a place of the city; it has no behaviour.
class MissionsLocalization : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MissionsLocalization>& type);

    eMission MissionType() const { return _missionType; }
    engine::Vector3 Position() const { return _position; }

    eMission _missionType = eMission::Freeride;
    engine::Vector3 _position{0.0f};
};
