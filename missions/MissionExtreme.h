#pragma once
#include "missions/Mission.h"

/// The checkpoint route for the fast car classes: only the clock can end it lost, a wreck does not.
/// It takes no revive, and with InitWithVelocity the clock starts when the car first moves.
class MissionExtreme : public Mission {
public:
    static void Reflect(engine::TypeBuilder<MissionExtreme>& type);

    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;
    /// Moves on to the next checkpoint; past the last one the run is won.
    void setNextCheckpoint();
    int Index() const { return index; }

protected:
    void Start() override {}
    void Update() override;

private:
    int index = -1;  // position of the current checkpoint; -1 before the first
};
