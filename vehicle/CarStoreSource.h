#pragma once
#include <optional>
#include <vector>

#include "garage/StoreCarData.h"

namespace engine {
class Template;
}

/// What the coin store reads of the car templates: each car's type, its catalogue keys and
/// prices, and its upgrade kits, straight from the template documents (no car is built).
class CarStoreSource {
public:
    /// Makes the coin store read the car templates of the template registry, in its order.
    static void Install();
    /// The cars of the template registry that have a readable type; empty without a registry.
    static std::vector<StoreCarData> ReadRegistry();
    /// One car template; none when it names no car type.
    static std::optional<StoreCarData> ReadCar(const engine::Template& carTemplate);
};
