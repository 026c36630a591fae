#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "missions/IReviveProgress.h"
#include "missions/Mission.h"

class ParkZone;

/// Pass the checkpoints, then park in a slot drawn among several, sized to the car, within the time
/// limit: the car must cover the whole slot and be put in park in the same frame.
class MissionPark : public Mission, public ICheckpointProgress {
public:
    static void Reflect(engine::TypeBuilder<MissionPark>& type);

    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;
    /// Moves on to the next checkpoint; past the last one the park phase begins.
    void setNextCheckpoint();
    /// Draws the slot at random among the candidates and hides every candidate, the chosen one too.
    void RandomParkZone();
    /// Sizes the chosen slot to the player's car (its mesh body, or the box of its damage record).
    virtual void setColliders();

    int ActualCheckpoint() const override { return actualCheckpoint; }
    void SetActualCheckpoint(int value) { actualCheckpoint = value; }
    bool WaitingParkGear() const { return _waitingParkGear; }
    ParkZone* ChosenParkZone() const { return _parkZone.Get(); }
    const std::vector<engine::Ref<ParkZone>>& ParkZones() const { return _parkZones; }

protected:
    void Update() override;
    /// Chooses this mission's slot before the run can reach its park phase.
    virtual void ChooseParkZone() { RandomParkZone(); }
    /// Sizes the slot by the first mesh collider among the car's objects; false when it has none.
    bool SetMeshColliders(engine::GameObject& car);

    engine::Ref<ParkZone> _parkZone;
    std::vector<engine::Ref<ParkZone>> _parkZones;
    int actualCheckpoint = -1;
    bool _waitingParkGear = false;
};
