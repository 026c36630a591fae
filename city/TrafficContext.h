#pragma once
#include <functional>

#include "city/eDifficult.h"

namespace engine {
class Transform;
}

/// What the traffic asks of the run: the player's car, whether spawning is allowed now, and the
/// current mission's traffic. The run controller installs its answers; until it does (and in the
/// tests) the player's car is the first active object tagged "Car", spawning is allowed, the
/// density is `hard` and the mission has traffic.
class TrafficContext {
public:
    /// The player's car, or null while there is none.
    static engine::Transform* PlayerCar();
    /// Whether the spawn zones may place cars now.
    static bool CanSpawnIaCars();
    /// The current mission's traffic density (asked at every zone refresh).
    static eDifficult TrafficDensity();
    /// Whether the current mission has traffic at all.
    static bool MissionHasTraffic();

    static void SetPlayerCar(std::function<engine::Transform*()> lookup);
    static void SetCanSpawnIaCars(std::function<bool()> query);
    static void SetTrafficDensity(std::function<eDifficult()> query);
    static void SetMissionHasTraffic(std::function<bool()> query);
    /// Back to the defaults above.
    static void Reset();
};
