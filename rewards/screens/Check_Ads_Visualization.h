#pragma once
#include <string>

#include "engine/core/Component.h"
#include "platform/AdsRemoteController.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The advert kinds an object can follow.
enum class Ads_Type : int { Banner = 0, Interstitial = 1, Reward = 2, Banner_Interstitial = 3 };

/// Shows its object only while the remote advert switch of its kind is on ("AdsRemoteController";
/// a switch the record lacks counts as on). Decided once, when the object is created.
class Check_Ads_Visualization : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Check_Ads_Visualization>& type);

    /// True when an object of `type` is shown under the switches of `record`.
    static bool Shown(Ads_Type type, const AdsRemoteController& record);

    Ads_Type ads_type = Ads_Type::Banner;
    std::string adsInfo;
    AdsRemoteController adsRemoteController;

protected:
    void Start() override;
};
