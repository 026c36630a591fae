#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

/// The mesh of a car's shaped panel (body, cabin, glass): a side profile lofted along the car.
/// The profile is a list of stations from the back (-Z) to the front (+Z), five numbers each:
/// z, bottom y, top y, half-width at the top, half-width at the bottom. Neighbouring stations are
/// joined by flat faces (bottom, two sides, top) and the first and last stations are capped, so a
/// sloping bonnet, a raked windscreen or a tapering roof is one closed, flat-shaded mesh.
class CarProfileMesh {
public:
    /// Numbers per station.
    static constexpr int kStride = 5;

    /// The lofted mesh, or null when the profile has fewer than two whole stations or its z does not
    /// rise from station to station. Equal profiles share one mesh, so every copy of a car batches.
    static std::shared_ptr<engine::Mesh> Get(const std::vector<float>& profile);
    /// A fresh mesh (no sharing), null as for Get.
    static std::shared_ptr<engine::Mesh> Build(const std::vector<float>& profile);
};
