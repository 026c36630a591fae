#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Scene;
template <class T> class TypeBuilder;
}  // namespace engine

/// Builds the city of its scene from a description file under assets/ when the scene wakes.
///
/// The in-game scene does not carry one: the program calls `BuildWithScene("SceneInGame")` once,
/// so the scene document stays loadable (menus, tests) without the city's types and the cost of
/// building 1.5 km of streets.
class CityLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CityLoader>& type);
    /// Builds the city into every scene named `sceneName` right after it loads (current world).
    static void BuildWithScene(std::string sceneName, std::string description = "city/SceneInGame.city.json");
    /// Builds only the description's secret gifts into every scene named `sceneName` after it loads.
    static void BuildGiftsWithScene(std::string sceneName, std::string description = "city/SceneInGame.city.json");
    /// Reads `description` and builds it into `scene`; false (with the reason in the log) when
    /// the file is missing or refused.
    static bool BuildInto(engine::Scene& scene, const std::string& description);

    /// Path of the description under assets/ ("city/SceneInGame.city.json").
    std::string description = "city/SceneInGame.city.json";

protected:
    void Awake() override;
};
