/*
 * Offers gold and silver for watching a video and pays when the ad service reports back. A press
 * goes through showRewardedAd, which remembers the currency and marks a request as pending.
 * onAdRewardedClosed answers that request: a completed video is paid, celebrated and saved, while
 * an incomplete one hides both buttons and polls until another video is available. The paid flags,
 * the run counter and the session flag live in Configuration, and Start reads them to decide which
 * buttons to show.
 */
#include "rewards/screens/DoubleButtonRewarded.h"

#include <string>

#include "core/Configuration.h"
#include "core/eCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/RewardedCoins.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiManager.h"

namespace {
// A null reference is skipped, so a missing button does not stop the rest.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void LogEvent(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}
}  // namespace

void DoubleButtonRewarded::Reflect(engine::TypeBuilder<DoubleButtonRewarded>& type) {
    type.Field("_btnGold", &DoubleButtonRewarded::_btnGold)
        .Field("_btnSilver", &DoubleButtonRewarded::_btnSilver)
        .Field("_textCoinsGold", &DoubleButtonRewarded::_textCoinsGold)
        .Field("_textCoinsSilver", &DoubleButtonRewarded::_textCoinsSilver)
        .Method("showRewardedGold", &DoubleButtonRewarded::showRewardedGold)
        .Method("showRewardedSilver", &DoubleButtonRewarded::showRewardedSilver);
}

void DoubleButtonRewarded::Start() {
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    Show(_btnGold, false);
    Show(_btnSilver, false);
    Configuration& configuration = Configuration::Instance();
    // With a remote threshold of 3 and an offer used this session, 2 games played keep the rest
    // period going and 3 end it. Without a use in the session there is no rest, whatever the
    // count.
    const bool resting = configuration.GamesPlayedToShowRewarded <
                             RemoteConfigManager::GetValueLong("rewardedad_matchestoshow") &&
                         configuration.IsRewardedadPressInSession;
    if (!resting) {
        configuration.IsRewardedadSilverPress = false;
        configuration.IsRewardedadGoldPress = false;
    }
    // Has to follow the clearing above, since it reads the same flags.
    ShowUnpaid();
    if (engine::Text* text = _textCoinsGold.Get()) text->text = "+" + std::to_string(RewardedCoins::Gold());
    if (engine::Text* text = _textCoinsSilver.Get()) text->text = "+" + std::to_string(RewardedCoins::Silver());
}

void DoubleButtonRewarded::ShowUnpaid() {
    const Configuration& configuration = Configuration::Instance();
    Show(_btnSilver, !configuration.IsRewardedadSilverPress);
    Show(_btnGold, !configuration.IsRewardedadGoldPress);
}

void DoubleButtonRewarded::showRewardedAd(bool isGold) {
    KvAds* ads = KvAds::GetInstance();
    // One request at a time: a second press before the answer could change _isGold and with it the
    // currency the first video pays.
    if (_pressButton || !ads) return;
    _isGold = isGold;
    // Set before the call, so that even an answer arriving during it would be accepted.
    _pressButton = true;
    ads->ShowRewardedAd("GuiCarSelection");
}

void DoubleButtonRewarded::onAdRewardedClosed(bool completedVideo) {
    // Every listener hears every rewarded result: only the video these buttons asked for pays here.
    if (!_pressButton) return;
    // Cleared at once, so one request pays once and the buttons take presses again.
    _pressButton = false;
    Configuration& configuration = Configuration::Instance();
    if (completedVideo) {
        CelebrationPopUp* celebration = CelebrationPopUp::Open();
        MyStore* store = MyStore::Instance();
        if (_isGold) {
            const int amount = RewardedCoins::Gold();
            if (store) store->GiveCoins(static_cast<float>(amount), eCurrency::coin2);
            configuration.IsRewardedadGoldPress = true;
            Show(_btnGold, false);
            LogEvent("ad_reward_main_nocycle_gold");
            if (celebration) celebration->ShowCelebration(GuiCelebrations::PackType::Gold, 0, amount);
        } else {
            const int amount = RewardedCoins::Silver();
            if (store) store->GiveCoins(static_cast<float>(amount), eCurrency::coin1);
            configuration.IsRewardedadSilverPress = true;
            Show(_btnSilver, false);
            LogEvent("ad_reward_main_nocycle_silver");
            if (celebration) celebration->ShowCelebration(GuiCelebrations::PackType::Silver, amount, 0);
        }
        // Begins a new rest period: Start tests exactly this counter and the session flag.
        configuration.GamesPlayedToShowRewarded = 0;
        configuration.IsRewardedadPressInSession = true;
        LogEvent("ad_reward_main_nocycle");
        AnalyticsUtils::SendNonActiveCycle();
        AnalyticsUtils::SendMainMenuReward();
        AnalyticsUtils::SendFirstMainMenuReward();
        AnalyticsUtils::SendAdReward();
        // Comes after GiveCoins, so the new balance is there to be saved.
        if (store) store->SaveStorage();
    } else {
        GuiManager* gui = GuiManager::Instance();
        engine::GameObject* dialog = gui ? gui->AddGui("GuiConfirm") : nullptr;
        if (auto* confirm = dialog ? dialog->GetComponent<GuiConfirm>() : nullptr)
            confirm->SetValues(Configuration::GetLanguageValue("txt_completar_video", 25), {}, true);
        Show(_btnGold, false);
        Show(_btnSilver, false);
        // A poll left from an earlier incomplete video is stopped, so at most one runs.
        if (_waiting.IsRunning()) StopRoutine(_waiting);
        _waiting = StartRoutine(ShowWhenAvailable());
        AnalyticsUtils::SendAdRewardIncomplete();
    }
}

engine::Routine DoubleButtonRewarded::ShowWhenAvailable() {
    for (;;) {
        KvAds* ads = KvAds::GetInstance();
        if (ads && ads->IsRewardedAdAvailableToShow()) break;
        // Asks about once a second instead of every frame, and a missing ad service just means
        // another wait.
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    // Reads the flags after the wait, so a currency already paid stays hidden.
    ShowUnpaid();
}

void DoubleButtonRewarded::OnDestroy() {
    // Undoes the AddListener in Start, so no result is delivered to a destroyed component.
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}
