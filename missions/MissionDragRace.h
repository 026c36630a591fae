#pragma once
#include "missions/MissionRaceBase.h"

/// A straight race to one finish checkpoint. The first car over the line decides it: only the
/// player crossing before any opponent wins (gold); three opponents home lose the run. Every car is
/// held on the flagged axis so it keeps to its lane, and the opponents may get their driver's help.
class MissionDragRace : public MissionRaceBase {
public:
    static void Reflect(engine::TypeBuilder<MissionDragRace>& type);

    const std::vector<engine::Ref<engine::Transform>>& IaPositionList() const override { return _iaPositionList; }
    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    /// Before the start the spawn point, then the finish (checkpoint 0).
    engine::Transform* GetObjetiveTransform() override;
    void carPassCheckpoint(engine::GameObject* checkpoint, CarController* car) override;
    /// Holds the car's body on the flagged axis; each flag replaces the whole set, so the last one set wins.
    void FreezePosition(CarController& car) const;

    bool FreezeX() const { return freezeX; }
    bool FreezeY() const { return freezeY; }
    bool FreezeZ() const { return freezeZ; }
    float StopFactor() const { return _stopFactor; }
    bool StopOpponent() const { return _stopOpponent; }

protected:
    void Update() override;
    void OnCarAdded(CarRaceInfo& entry) override;

private:
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;
    float _stopFactor = 0.1f;
    bool _stopOpponent = false;
    std::vector<engine::Ref<engine::Transform>> _iaPositionList;
};
