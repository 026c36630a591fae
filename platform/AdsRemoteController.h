#pragma once
#include <string_view>

/// The remote advert switches (remote key "AdsRemoteController").
struct AdsRemoteController {
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool reward_enabled = true;
    bool rewardinterstitial_enabled = true;
    bool onload_enabled = true;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static AdsRemoteController FromJson(std::string_view text);
};
