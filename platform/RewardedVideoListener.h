#pragma once
#include "platform/IKVListener.h"

/// An advert listener that cares for rewarded videos only: every other result is ignored.
class RewardedVideoListener : public IKVListener {
public:
    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool) override {}
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}
};
