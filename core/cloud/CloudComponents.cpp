/*
 * Registers the saved-game handler under its class name with the engine's type registry.
 */
#include "core/cloud/CloudComponents.h"

#include "core/cloud/DataCloudPlatformHandler.h"
#include "engine/core/TypeRegistry.h"

void CloudComponents::Register() {
    engine::TypeRegistry::Register<DataCloudPlatformHandler>("DataCloudPlatformHandler");
}
