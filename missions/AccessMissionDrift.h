#pragma once
#include "engine/core/Ref.h"
#include "missions/AccessMissionEvent.h"

/// The free-ride access point of a drift event.
class AccessMissionDrift : public AccessMissionEvent {
public:
    static void Reflect(engine::TypeBuilder<AccessMissionDrift>& type);
    eMission Mode() const override { return eMission::Drift; }
};
