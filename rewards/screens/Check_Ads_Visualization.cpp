/*
 * Parses the remote advert record once at start and switches the object on or off by what Shown
 * answers for its kind.
 */
#include "rewards/screens/Check_Ads_Visualization.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "platform/RemoteConfigManager.h"

// The other two members are left out because Start fills them.
void Check_Ads_Visualization::Reflect(engine::TypeBuilder<Check_Ads_Visualization>& type) {
    type.Field("ads_type", &Check_Ads_Visualization::ads_type);
}

bool Check_Ads_Visualization::Shown(Ads_Type type, const AdsRemoteController& record) {
    switch (type) {
        case Ads_Type::Banner: return record.banner_enabled;
        case Ads_Type::Interstitial: return record.interstitial_enabled;
        case Ads_Type::Reward: return record.reward_enabled;
        // Either switch is enough here.
        case Ads_Type::Banner_Interstitial: return record.interstitial_enabled || record.banner_enabled;
    }
    // A number outside the enum matches no case and counts as shown.
    return true;
}

void Check_Ads_Visualization::Start() {
    adsInfo = RemoteConfigManager::GetValueString("AdsRemoteController");
    adsRemoteController = AdsRemoteController::FromJson(adsInfo);
    gameObject()->SetActive(Shown(ads_type, adsRemoteController));
}
