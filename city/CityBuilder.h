#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

/// Turns a city description into live objects of a scene: the "City" root (ground, roads,
/// buildings, parked cars, crossings with their lights, and the road graph's routes), the traffic
/// pool "IaCarList", the spawn zones, and the player and water spawn points.
///
/// Everything but the colliders goes through one in-memory scene document, so renderers with equal
/// colours share materials and draw instanced; the colliders (not document fields) are added in the
/// same construction, before any component wakes.
class CityBuilder {
public:
    /// The scene document (without colliders) for a description.
    static nlohmann::json ToDocument(const nlohmann::json& city);
    /// Builds the description into `scene`. Returns the roots made (empty, with the reason in the
    /// log, when the description is refused).
    static std::vector<engine::GameObject*> Build(const nlohmann::json& city, engine::Scene& scene);
    /// The description's secret gifts alone (the menu scene's): their "SecretsGifts" root, or null
    /// (with the reason in the log) when there are none or they are refused.
    static engine::GameObject* BuildGifts(const nlohmann::json& city, engine::Scene& scene);
    /// One police car of the description's "police" under `parent`: its template's look (drawn
    /// parts only), its body, colliders and wheels, and its `Police`. Null (with the reason in the
    /// log) when its look cannot be read.
    static engine::GameObject* BuildPoliceCar(const nlohmann::json& car, engine::Transform* parent = nullptr);
};
