/*
 * Stores one 32-bit row per layer, in which bit n tells whether that layer collides with layer n.
 */
#include "engine/physics/CollisionMatrix.h"

namespace engine {

CollisionMatrix::CollisionMatrix() { _rows.fill(0xFFFFFFFFu); }

void CollisionMatrix::setCollides(int layerA, int layerB, bool collides) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    // Both rows change together to stay symmetric: switching off 1 and 3 clears bit 3 of row 1 and
    // bit 1 of row 3.
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (collides) {
        _rows[layerA] |= bitB;
        _rows[layerB] |= bitA;
    } else {
        _rows[layerA] &= ~bitB;
        _rows[layerB] &= ~bitA;
    }
}

bool CollisionMatrix::collides(int layerA, int layerB) const {
    if (!validLayer(layerA) || !validLayer(layerB)) return false;
    return (_rows[layerA] >> layerB) & 1u;
}

std::uint32_t CollisionMatrix::maskOf(int layer) const { return validLayer(layer) ? _rows[layer] : 0u; }

}  // namespace engine
