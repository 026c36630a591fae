#include "city/CityLoader.h"

#include <fmt/format.h>

#include "city/CityBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

void CityLoader::Reflect(engine::TypeBuilder<CityLoader>& type) { type.Field("description", &CityLoader::description); }

void CityLoader::Awake() {
    std::string error;
    auto city = engine::Resources::LoadJson(description, &error);
    if (!city) {
        // The scene still runs (menus, cameras); it just has no city to drive in.
        engine::Log::Error(fmt::format("city '{}' cannot be read: {}", description, error));
        return;
    }
    CityBuilder::Build(*city, *gameObject()->scene());
}
