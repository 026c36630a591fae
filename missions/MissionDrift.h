#pragma once
#include "missions/MissionEvent.h"

/// Drift for the time limit: pays the drift points twice, plus the hang time and the overtakes.
class MissionDrift : public MissionEvent {
public:
    static void Reflect(engine::TypeBuilder<MissionDrift>& type);

protected:
    void Update() override;
    const char* Kind() const override { return "drift"; }
    int Coins() const override;
};
