#pragma once
#include <string_view>

/// The end-of-run reward advert settings (remote key "gameover_reward_ad").
struct RemoteGameOverRewardAd {
    bool non_agressive_reward_enabled = true;
    bool agressive_reward_enabled = true;
    float popup_percentage = 0.0f;
    float popup_countdown_time = 0.0f;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static RemoteGameOverRewardAd FromJson(std::string_view text);
};
