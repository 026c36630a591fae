#pragma once
#include "missions/Mission.h"

/// Drive to the goal: the checkpoints in child order (usually one, the destination) within the
/// time limit, without wrecking the car. The medal goes by the time taken.
class MissionArrive : public Mission {
public:
    static void Reflect(engine::TypeBuilder<MissionArrive>& type);

    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;
    /// Moves on to the next checkpoint; past the last one the run is won.
    void Advance();
    int Index() const { return index; }

protected:
    void Update() override;

private:
    int index = -1;  // position of the current checkpoint; -1 before the first
};
