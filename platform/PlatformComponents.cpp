#include "platform/PlatformComponents.h"

#include "engine/core/TypeRegistry.h"
#include "platform/RemoteConfigManager.h"

void PlatformComponents::Register() { engine::TypeRegistry::Register<RemoteConfigManager>("RemoteConfigManager"); }
