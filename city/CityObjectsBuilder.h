#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

/// Lays the city's small objects of the description (the speed cameras, the jump ramps) out as scene
/// document objects, for `CityBuilder` to build with the rest of the city.
///
/// Their behaviours (the camera's payment, its popup) live above the city: an object gets its
/// controller only when the program registered that type, so tools and the city's own tests build
/// the same standing objects without them.
class CityObjectsBuilder {
public:
    /// A box collider the document cannot carry, on the object of that (unique) name.
    struct Collider {
        std::string name;
        engine::Vector3 size{1.0f};
        engine::Vector3 center{0.0f};
        bool trigger = false;
    };

    /// Gives every object below `root` named in `colliders` its box collider.
    static void AddColliders(engine::GameObject& root, const std::vector<Collider>& colliders);
    /// Appends the objects' roots to `roots` and their colliders to `colliders`.
    static void Compose(const nlohmann::json& city, nlohmann::json& roots, std::vector<Collider>& colliders);
    /// The secret gifts alone, under "SecretsGifts" with their manager: the city has them, and the
    /// menu scene too (its car-selection screen asks the manager to announce a new set).
    static void ComposeGifts(const nlohmann::json& city, nlohmann::json& roots, std::vector<Collider>& colliders);
};
