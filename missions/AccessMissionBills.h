#pragma once
#include "engine/core/Ref.h"
#include "missions/AccessMissionEvent.h"

/// The free-ride access point of a bills event.
class AccessMissionBills : public AccessMissionEvent {
public:
    static void Reflect(engine::TypeBuilder<AccessMissionBills>& type);
    eMission Mode() const override { return eMission::Bills; }
};
