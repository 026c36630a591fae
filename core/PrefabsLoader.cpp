/*
 * Registers the component and exposes its template list to scene data as "List".
 */
#include "core/PrefabsLoader.h"

#include "engine/core/TypeRegistry.h"

void PrefabsLoader::Reflect(engine::TypeBuilder<PrefabsLoader>& type) { type.Field("List", &PrefabsLoader::List); }
CITYDRIVE_REGISTER_COMPONENT(PrefabsLoader)
