#pragma once
#include "engine/core/Ref.h"
#include "missions/AccessMissionEvent.h"

/// The free-ride access point of a velocity event.
class AccessMissionVelocity : public AccessMissionEvent {
public:
    static void Reflect(engine::TypeBuilder<AccessMissionVelocity>& type);
    eMission Mode() const override { return eMission::Velocity; }
    engine::Ref<engine::GameObject> _guiAccess;
};
