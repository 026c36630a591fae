#pragma once
#include "core/CarInformationList.h"

/// The car information list the menus show: the template registry's `InfoCars` (empty without a
/// registry).
class CarInformationSource {
public:
    static const CarInformationList& Info();
    /// Makes the registry read its car templates again (tests, an edited registry).
    static void Reset();
};
