#pragma once
#include <string_view>

/// The revive-offer settings (remote key "rewarded_interstitial_revive").
struct RemoteReviveValues {
    bool enable_revive = false;
    float percentage_arrive = 80.0f;
    float percentage_truck = 80.0f;
    float percentage_park = 80.0f;
    float percentage_checkpoint = 80.0f;
    float percentage_Race = 80.0f;
    bool destruction_revive = true;
    bool time_up_revive = true;
    int discount_seconds = 10;
    int reward_skip_seconds = 5;
    int times_show_reward = 1;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static RemoteReviveValues FromJson(std::string_view text);
};
