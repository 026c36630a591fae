#pragma once

/// Hears every advert result of KvAds, whoever fired the trigger. A listener that only wants its
/// own results keeps a flag of its own while it waits. Registration ends by itself when the
/// listener is destroyed, so KvAds never calls into a dead object.
class IKVListener {
public:
    virtual ~IKVListener();

    /// The on-load interstitial closed or was skipped.
    virtual void onAdLoadClosed(bool showedInterstitial) = 0;
    /// The interstitial after a won mission closed or was skipped.
    virtual void onAdWinClosed(bool showedInterstitial) = 0;
    /// The interstitial after a lost mission closed or was skipped.
    virtual void onAdLoseClosed(bool showedInterstitial) = 0;
    /// The exit interstitial closed or was skipped.
    virtual void onAdExitClosed(bool showedInterstitial) = 0;
    /// A rewarded video closed; true only when it was watched to the end.
    virtual void onAdRewardedClosed(bool completedVideo) = 0;
    /// The native plugin finished talking to its advert server.
    virtual void onAdsServerRequestCompleted() = 0;
    /// A rewarded interstitial closed; true only when it was watched to the end.
    virtual void onAdRewardInterstitialClosed(bool completedVideo) = 0;
};
