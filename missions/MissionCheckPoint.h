#pragma once
#include "missions/IReviveProgress.h"
#include "missions/Mission.h"

/// Pass the checkpoints in child order within the time limit, without wrecking the car.
class MissionCheckPoint : public Mission, public ICheckpointProgress {
public:
    static void Reflect(engine::TypeBuilder<MissionCheckPoint>& type);

    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;
    /// Moves on to the next checkpoint; past the last one the run is won.
    void setNextCheckpoint();
    int ActualCheckpoint() const override { return actualCheckpoint; }
    void SetActualCheckpoint(int value) { actualCheckpoint = value; }

protected:
    void Update() override;

private:
    int actualCheckpoint = -1;  // position of the current checkpoint; -1 before the first
};
