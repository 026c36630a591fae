/*
 * Registers a fixed list of component types with the engine's type registry, one call for each
 * type, pairing the C++ type with a string spelled like its class.
 */
#include "platform/PlatformComponents.h"

#include "engine/core/TypeRegistry.h"
#include "platform/AdvertPanel.h"
#include "platform/BannerController.h"
#include "platform/Cloud.h"
#include "platform/AnalyticsManager.h"
#include "platform/ConsentPopup.h"
#include "platform/KvAds.h"
#include "platform/KvServerStandalone.h"
#include "platform/PrivacyManager.h"
#include "platform/PushMessagingManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SavedGamesFiles.h"
#include "platform/ServicesInit.h"
#include "platform/SocialPlatformHandler.h"

void PlatformComponents::Register() {
    // The compiler checks the type but not the string, so a renamed class keeps its old registered
    // name until the string is changed too. A lookup by name has to use the spelling given here.
    engine::TypeRegistry::Register<RemoteConfigManager>("RemoteConfigManager");
    engine::TypeRegistry::Register<KvAds>("KvAds");
    engine::TypeRegistry::Register<BannerController>("BannerController");
    engine::TypeRegistry::Register<AdvertPanel>("AdvertPanel");
    engine::TypeRegistry::Register<AnalyticsManager>("AnalyticsManager");
    engine::TypeRegistry::Register<PrivacyManager>("PrivacyManager");
    engine::TypeRegistry::Register<ConsentPopup>("ConsentPopup");
    engine::TypeRegistry::Register<ServicesInit>("ServicesInit");
    engine::TypeRegistry::Register<PushMessagingManager>("PushMessagingManager");
    engine::TypeRegistry::Register<SocialPlatformHandler>("SocialPlatformHandler");
    engine::TypeRegistry::Register<Cloud>("Cloud");
    engine::TypeRegistry::Register<SavedGamesFiles>("SavedGamesFiles");
    engine::TypeRegistry::Register<KvServerStandalone>("KvServerStandalone");
}
