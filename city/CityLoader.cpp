/*
 * Turns a JSON description into scene content, either when a loader component wakes or from
 * listeners that react to a scene load. The whole-city paths meet in `BuildInto`; the gifts path
 * reads the file itself and builds nothing else. A description that can't be read is logged and
 * leaves the scene as it was.
 */
#include "city/CityLoader.h"

#include <fmt/format.h>

#include "city/CityBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"

void CityLoader::Reflect(engine::TypeBuilder<CityLoader>& type) { type.Field("description", &CityLoader::description); }

void CityLoader::Awake() { BuildInto(*gameObject()->scene(), description); }

bool CityLoader::BuildInto(engine::Scene& scene, const std::string& description) {
    std::string error;
    auto city = engine::Resources::LoadJson(description, &error);
    if (!city) {
        // The scene still runs (menus, cameras); it just has no city to drive in.
        engine::Log::Error(fmt::format("city '{}' cannot be read: {}", description, error));
        return false;
    }
    // A description that reads well but builds nothing also counts as failure.
    return !CityBuilder::Build(*city, scene).empty();
}

void CityLoader::BuildWithScene(std::string sceneName, std::string description) {
    // The listener outlives this call, so it owns both strings. Call this before the scene loads,
    // and once per scene name: earlier registrations aren't checked for.
    engine::SceneManager::Instance().AddSceneLoadedListener(
        [sceneName = std::move(sceneName), description = std::move(description)](engine::Scene& scene, engine::LoadSceneMode) {
            // The result is dropped, as a failed read is already logged.
            if (scene.name() == sceneName) BuildInto(scene, description);
        });
}

void CityLoader::BuildGiftsWithScene(std::string sceneName, std::string description) {
    engine::SceneManager::Instance().AddSceneLoadedListener(
        [sceneName = std::move(sceneName), description = std::move(description)](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != sceneName) return;
            std::string error;
            auto city = engine::Resources::LoadJson(description, &error);
            if (!city) {
                engine::Log::Error(fmt::format("city '{}' cannot be read for its gifts: {}", description, error));
                return;
            }
            CityBuilder::BuildGifts(*city, scene);
        });
}
