#pragma once
#include "missions/Mission.h"

/// Free ride as a mission object: no objective and no end. The catalogue never loads one for the
/// free-ride mode, so a free ride normally runs without a mission object at all.
class MissionFreeRide : public Mission {
public:
    static void Reflect(engine::TypeBuilder<MissionFreeRide>& type);

    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;
    /// Free ride has no route.
    void setNextCheckpoint() {}

protected:
    void Start() override {}
    void Update() override;

private:
    int index = -1;  // position of the current checkpoint; -1 before the first
};
