#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

/// The buildings' façades: one bay of wall with its window, drawn in code and repeated in metres
/// over every side of every building (`Material::wallUv`), tinted by the building's own colour.
/// Roofs read the plain wall corner of the picture.
class CityFacade {
public:
    static constexpr float kBayWidth = 3.0f;    ///< metres of wall per window, along a side
    static constexpr float kFloorHeight = 3.2f;  ///< metres per floor
    static constexpr int kPixels = 32;           ///< the bay's picture is this square

    /// The bay's picture (made once, mipmapped, repeating).
    static std::shared_ptr<const engine::Texture> Texture();
    /// A façade material for a building of `colour`: the picture in metres over its sides.
    static engine::Material MaterialFor(const glm::vec4& colour);
};
