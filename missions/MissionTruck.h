#pragma once
#include "missions/MissionPark.h"

/// The park mission for trucks: one slot, the last direct child carrying a `ParkZone`, sized by the
/// truck's first body box.
class MissionTruck : public MissionPark {
public:
    static void Reflect(engine::TypeBuilder<MissionTruck>& type);

    /// The last direct child with a slot becomes the slot.
    void FindParkZone();
    void setColliders() override;

protected:
    void ChooseParkZone() override { FindParkZone(); }
};
