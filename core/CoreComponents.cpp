/*
 * Binds component classes to the type names that scene and template documents use, so changing a
 * string here breaks documents that hold the old name, while renaming a class does not.
 */
#include "core/CoreComponents.h"

#include "core/Logger.h"
#include "core/PrefabsList.h"
#include "core/PrefabsLoader.h"
#include "core/ResourcesLoader.h"
#include "core/TimeManager.h"
#include "engine/core/TypeRegistry.h"

void CoreComponents::Register() {
    engine::TypeRegistry::Register<Logger>("Logger");
    engine::TypeRegistry::Register<PrefabsList>("PrefabsList");
    engine::TypeRegistry::Register<PrefabsLoader>("PrefabsLoader");
    engine::TypeRegistry::Register<ResourcesLoader>("ResourcesLoader");
    engine::TypeRegistry::Register<TimeManager>("TimeManager");
}
