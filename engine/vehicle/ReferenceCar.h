#pragma once
#include "engine/vehicle/CarSetup.h"

namespace engine {

/// The reference car the package is tuned and measured with: a small front-engined,
/// front-wheel-drive road car of about 1,200 kg with five forward gears (figures in docs/vehicle.md).
class ReferenceCar {
public:
    static CarSetup setup();
};

}  // namespace engine
