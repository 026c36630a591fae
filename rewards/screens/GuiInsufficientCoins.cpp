/*
 * Offers a video for the currency a purchase lacked and pays when the video was watched.
 * SetCoinType and Start both lead to Fill, which derives the whole look and _offerOpen from the
 * currency id, the remote amount and whether a video is ready. GoVideo acts on that stored result
 * and sets _videoRequested, which ties the later onAdRewardedClosed to this popup and blocks Close
 * until the answer is in. The answer pays or shows a notice and then closes the popup.
 */
#include "rewards/screens/GuiInsufficientCoins.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/RewardedCoins.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiInsufficientCoins::Reflect(engine::TypeBuilder<GuiInsufficientCoins>& type) {
    type.Field("_icon_coin1", &GuiInsufficientCoins::_icon_coin1)
        .Field("_icon_coin2", &GuiInsufficientCoins::_icon_coin2)
        .Field("_rewardedEnabled", &GuiInsufficientCoins::_rewardedEnabled)
        .Field("_rewardedDisabled", &GuiInsufficientCoins::_rewardedDisabled)
        .Field("_videoRewardText", &GuiInsufficientCoins::_videoRewardText)
        .Field("_videoNoRewardedText", &GuiInsufficientCoins::_videoNoRewardedText)
        .Field("_videoButton", &GuiInsufficientCoins::_videoButton)
        .Field("_coin_type", &GuiInsufficientCoins::_coin_type)
        .Method("SetCoinType", &GuiInsufficientCoins::SetCoinType)
        .Method("GoVideo", &GuiInsufficientCoins::GoVideo)
        .Method("Close", &GuiInsufficientCoins::Close);
}

void GuiInsufficientCoins::SetCoinType(std::string coint) {
    _coin_type = std::move(coint);
    // Usually set before the first frame; set later, the popup shows the new currency at once.
    if (_started) Fill();
}

std::optional<eCurrency> GuiInsufficientCoins::ShortCurrency() const {
    // The match is exact and case-sensitive; any other id gives no currency.
    if (_coin_type == "coin1") return eCurrency::coin1;
    if (_coin_type == "coin2") return eCurrency::coin2;
    return std::nullopt;
}

int GuiInsufficientCoins::RewardFor(eCurrency currency) { return RewardedCoins::For(currency); }

void GuiInsufficientCoins::Start() {
    _started = true;
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    if (GuiManager* gui = GuiManager::Instance()) _GuiCamera = gui->GuiCamera();
    GuiCanvasCamera::Give(*this);
    Fill();
}

void GuiInsufficientCoins::Fill() {
    const std::optional<eCurrency> currency = ShortCurrency();
    KvAds* ads = KvAds::GetInstance();
    const bool available = ads && ads->IsRewardedAdAvailableToShow();
    // The currency test stands before the dereference. With a video ready and "coin2", a remote
    // amount of 50 opens the offer and 0 keeps it shut. The result holds until the next Fill;
    // availability is not polled.
    _offerOpen = available && currency && RewardFor(*currency) > 0;
    if (engine::Button* button = _videoButton.Get()) button->interactable = _offerOpen;
    if (auto* look = _rewardedEnabled.Get()) look->SetActive(_offerOpen);
    if (auto* look = _rewardedDisabled.Get()) look->SetActive(!_offerOpen);
    // An empty currency is unequal to coin2, so an unknown id shows the silver icon; exactly one
    // of the two is switched on.
    if (auto* icon = _icon_coin1.Get()) icon->SetActive(currency != eCurrency::coin2);
    if (auto* icon = _icon_coin2.Get()) icon->SetActive(currency == eCurrency::coin2);
    const std::string caption = Configuration::GetLanguageValue("btn_video") + " " +
                                Configuration::GetLanguageValue("btn_x_coins");
    if (auto* text = _videoRewardText.Get()) text->text = caption;
    if (auto* text = _videoNoRewardedText.Get()) text->text = caption;
}

void GuiInsufficientCoins::GoVideo() {
    if (_closed || !_offerOpen || _videoRequested) return;
    KvAds* ads = KvAds::GetInstance();
    if (!ads) return;
    // Set before the call, so that an answer is recognised however soon it comes.
    _videoRequested = true;
    ads->ShowRewardedAd("GuiInsufficientCoins");
}

void GuiInsufficientCoins::onAdRewardedClosed(bool pValue) {
    // Another screen's video is not this offer's to pay.
    if (!_videoRequested || _closed) return;
    // Must be cleared before Close below, which refuses to act while a video is outstanding.
    _videoRequested = false;
    const std::optional<eCurrency> currency = ShortCurrency();
    if (pValue && currency) {
        // Read once, so the store and the celebration get the same number.
        const int amount = RewardFor(*currency);
        if (MyStore* store = MyStore::Instance()) store->GiveCoins(static_cast<float>(amount), *currency);
        if (CelebrationPopUp* celebration = CelebrationPopUp::Open()) {
            if (*currency == eCurrency::coin2) celebration->ShowCelebration(GuiCelebrations::PackType::Gold, 0, amount);
            else celebration->ShowCelebration(GuiCelebrations::PackType::Silver, amount, 0);
        }
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogEvent("ad_reward_enough_coins", "coin_type", *currency == eCurrency::coin2 ? 1 : 0);
        AnalyticsUtils::SendAdReward();
    } else if (!pValue) {
        if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiFinishVideo");
        AnalyticsUtils::SendAdRewardIncomplete();
    }
    Close();
}

void GuiInsufficientCoins::Update() {
    if (!engine::InputModule::Active().GetKeyUp(engine::kBackKey)) return;
    // A celebration or notice in front takes the back key first.
    GuiManager* gui = GuiManager::Instance();
    // With no GUI manager there is no front screen to ask about, so the key closes the popup
    // directly.
    if (!gui || gui->getIsFrontGui(gameObject())) Close();
}

void GuiInsufficientCoins::Close() {
    // A video on its way always answers; closing before it would lose the coins it pays.
    if (_closed || _videoRequested) return;
    _closed = true;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}

void GuiInsufficientCoins::OnDestroy() {
    // Pairs with AddListener in Start, so KvAds does not call a popup that is gone.
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}
