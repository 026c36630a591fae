#pragma once
#include "engine/core/Ref.h"

class CarController;
class WayPointSettings;

/// One car's progress along the standings route of a race: the point it is heading for, how many
/// points it has reached in all and its lap.
struct CarsPosition {
    engine::Ref<CarController> car;
    bool isPlayerCar = false;
    engine::Ref<WayPointSettings> nextWaypoint;
    int nextWaypointRange = 0;  // index of the next point
    int waypointsCount = 0;     // points reached in total
    int position = 0;           // kept for the record; standings are computed when asked
    int laps = 1;
};
