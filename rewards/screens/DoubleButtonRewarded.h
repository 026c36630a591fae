#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/RewardedVideoListener.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The menu's two coin offers as screen buttons: a rewarded video for the remote amount of gold
/// ("rewarded_gold") or of silver ("rewarded_silver"), celebrated once paid. During a rest period (an
/// offer was used and fewer than "rewardedad_matchestoshow" runs have been started since) only the
/// currency not yet paid is offered; afterwards both are, and the paid flags are cleared.
class DoubleButtonRewarded : public engine::Component, public RewardedVideoListener {
public:
    static void Reflect(engine::TypeBuilder<DoubleButtonRewarded>& type);

    /// The buttons: asks for the video of the gold (`isGold`) or silver offer.
    void showRewardedAd(bool isGold);
    void showRewardedGold() { showRewardedAd(true); }
    void showRewardedSilver() { showRewardedAd(false); }

    void onAdRewardedClosed(bool completedVideo) override;

    engine::Ref<engine::GameObject> _btnGold;
    engine::Ref<engine::GameObject> _btnSilver;
    engine::Ref<engine::Text> _textCoinsGold;
    engine::Ref<engine::Text> _textCoinsSilver;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Shows each button whose currency has not been paid in this rest period.
    void ShowUnpaid();
    engine::Routine ShowWhenAvailable();

    bool _isGold = false;
    bool _pressButton = false;
    engine::RoutineHandle _waiting;
};
