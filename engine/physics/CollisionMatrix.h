#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// Which of the 32 layers collide with which. Symmetric; every pair collides until switched off.
class CollisionMatrix {
public:
    static constexpr int kLayers = 32;

    CollisionMatrix();

    /// Switches collision between two layers on or off (both directions). Out-of-range layers are ignored.
    void setCollides(int layerA, int layerB, bool collides);
    /// True when the two layers collide; false for out-of-range layers.
    bool collides(int layerA, int layerB) const;
    /// The mask of layers that `layer` collides with (0 for an out-of-range layer).
    std::uint32_t maskOf(int layer) const;

    static bool validLayer(int layer) { return layer >= 0 && layer < kLayers; }

private:
    std::array<std::uint32_t, kLayers> _rows;
};

}  // namespace engine
