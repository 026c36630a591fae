#pragma once
#include <string_view>

#include "platform/RewardSettings.h"

/// The referral settings (remote key "ReferralRemoteValues"). The class default switches the
/// referral system on; the built-in remote default switches it off.
struct ReferralRemoteSettings {
    bool referral_enabled = true;
    RewardSettings sender_reward_set{0, eCurrency::coin1};
    RewardSettings receiver_reward_set{0, eCurrency::coin1};
    int missions_to_complete = 0;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static ReferralRemoteSettings FromJson(std::string_view text);
};
