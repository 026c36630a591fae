#pragma once
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class CarController;

/// One race opponent of a race mission: its car model, its upgrade flags and its paint key.
struct RaceCarType {
    eCar car = eCar::carGolf;
    int upgrades = 0;
    int paint = 0;
};

/// What the run controller needs of a race or drag-race mission to put the opponents on the grid
/// and hand the cars over. The race mission types implement it beside `Mission`.
class IRaceMission {
public:
    virtual ~IRaceMission() = default;
    /// The opponents to spawn, in grid order.
    virtual const std::vector<RaceCarType>& RaceCarList() const = 0;
    /// The drag race's opponent places, in order (a race leaves it empty).
    virtual const std::vector<engine::Ref<engine::Transform>>& IaPositionList() const = 0;
    /// The spawned opponents and the player's car, once they stand on the grid.
    virtual void addCarsList(const std::vector<CarController*>& opponents, CarController* playerCar) = 0;
};
