#include "platform/PlatformComponents.h"

#include "engine/core/TypeRegistry.h"
#include "platform/AdvertPanel.h"
#include "platform/BannerController.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"

void PlatformComponents::Register() {
    engine::TypeRegistry::Register<RemoteConfigManager>("RemoteConfigManager");
    engine::TypeRegistry::Register<KvAds>("KvAds");
    engine::TypeRegistry::Register<BannerController>("BannerController");
    engine::TypeRegistry::Register<AdvertPanel>("AdvertPanel");
}
