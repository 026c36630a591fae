#pragma once
#include <string_view>

#include "core/eCurrency.h"
#include "platform/ratePopup_Type.h"

/// The rate-prompt settings (remote key "New_Rate_Reward_Data").
struct RateRemoteData {
    ratePopup_Type rate_type = ratePopup_Type::None;
    int stars_to_give_reward = 5;
    int rate_frequency = 5;
    bool rate_session_repeats = false;
    int time_in_free_ride_to_rate = 60;
    int reward_rate_amount = 0;
    bool rate_native = false;
    eCurrency coin_type_reward = eCurrency::coin1;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static RateRemoteData FromJson(std::string_view text);
};
