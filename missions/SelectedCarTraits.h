#pragma once
#include <string>

#include "core/CarTypes.h"

/// What the mission screens must know of a car before it is built: whether it is a truck (truck
/// missions need one, the others refuse one) and whether its engine is electric (a drag race needs
/// a gearbox). Read from the car's template in the registry, without instantiating it.
struct SelectedCarTraits {
    bool isTruck = false;
    bool electric = false;
    /// The display name of the car (its controller's `_carName`); empty when unknown.
    std::string name;

    /// The traits of `car`'s template; both false when the registry or the template is missing.
    static SelectedCarTraits Of(eCar car);
    /// The traits of the stored selected car (an unknown stored car reads as the starter car).
    static SelectedCarTraits Selected();
};
