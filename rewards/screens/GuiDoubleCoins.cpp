/*
 * Offers coins for a rewarded video, optionally against a countdown, and pays them in the same
 * popup once the video is completed. SetValues chooses which of three panels is shown, and
 * ShowRewarded stops the countdown and requests the video. onAdRewardedClosed then either calls
 * SetValues again for the reward, which gives the coins, or closes the popup. An expired countdown
 * and the back key also end in Close, which runs the stored callback and destroys the popup.
 * _videoRequested ties an ad result to this popup, and _closed blocks further work after closing.
 */
#include "rewards/screens/GuiDoubleCoins.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/eCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"
#include "ui/LoopObjectMovement.h"
#include "ui/PlayAnimUnscaled.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void LogEvent(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}

// A translation with broken braces shows as it stands rather than failing the popup.
std::string Fill(const std::string& format, int value) {
    // The translation is known only at run time, so fmt checks it here and throws when it is
    // malformed. "{0} s" with 5 gives "5 s".
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        return format;
    }
}
}  // namespace

void GuiDoubleCoins::Reflect(engine::TypeBuilder<GuiDoubleCoins>& type) {
    type.Field("_animationsUnscaled", &GuiDoubleCoins::_animationsUnscaled)
        .Field("_RewardElement", &GuiDoubleCoins::_RewardElement)
        .Field("_videoElement", &GuiDoubleCoins::_videoElement)
        .Field("_seeFullVideoElement", &GuiDoubleCoins::_seeFullVideoElement)
        .Field("_textCounter", &GuiDoubleCoins::_textCounter)
        .Field("_bgTouch", &GuiDoubleCoins::_bgTouch)
        .Field("_bgObjectMovement", &GuiDoubleCoins::_bgObjectMovement)
        .Method("ShowRewarded", &GuiDoubleCoins::ShowRewarded)
        .Method("Close", &GuiDoubleCoins::Close);
}

void GuiDoubleCoins::Start() {
    GuiCanvasCamera::Give(*this);
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    if (LoopObjectMovement* movement = _bgObjectMovement.Get()) movement->StartMovement();
}

// Runs once for the opener and again from onAdRewardedClosed, which turns the offer into the
// reward, so it resets the panels and stored values before choosing a state.
void GuiDoubleCoins::SetValues(DoubleCoinsPopUp type, float coins, float countDown, std::function<void()> callback) {
    for (const AnimationsUnscaled& clip : _animationsUnscaled)
        if (engine::Animator* animator = clip._anim.Get()) PlayAnimUnscaled::Play(*animator, clip._name, false);
    // All three are hidden first, so going from Video to Reward leaves just the new panel visible.
    Show(_RewardElement._panel, false);
    Show(_videoElement._panel, false);
    Show(_seeFullVideoElement, false);
    // The callback arrives by value, which lets the reward call move _callback out and have it put
    // back here.
    _callback = std::move(callback);
    _coins = coins;
    _countdownTime = countDown;
    engine::Button* background = _bgTouch.Get();
    switch (type) {
        case DoubleCoinsPopUp::Video:
            LogEvent("dc_aggresive_showed");
            // The background cannot be pressed during an offer; the other two states enable it.
            if (background) background->interactable = false;
            Show(_videoElement._panel, true);
            if (engine::Text* text = _videoElement._coinsReward.Get())
                text->text = "+ " + Configuration::NumberToString(coins, 0);
            // An older countdown must not run beside the new one, or it could close the popup
            // early.
            StopCountDown();
            // A time of zero or less means no limit: the counter is hidden and the offer waits for
            // the player.
            if (countDown > 0.0f) _countDownCoroutine = StartRoutine(CountDown());
            else if (engine::Text* counter = _textCounter.Get()) counter->gameObject()->SetActive(false);
            break;
        case DoubleCoinsPopUp::Reward:
            if (background) background->interactable = true;
            Show(_RewardElement._panel, true);
            if (engine::Text* text = _RewardElement._coinsReward.Get())
                text->text = Configuration::NumberToString(coins, 0);
            // A negative amount from an opener would take coins away: a reward never does.
            if (MyStore* store = MyStore::Instance(); store && coins > 0.0f) store->GiveCoins(coins, eCurrency::coin1);
            break;
        case DoubleCoinsPopUp::Skip:
            if (background) background->interactable = true;
            Show(_seeFullVideoElement, true);
            break;
    }
}

// Rounds to the nearest second, with halves going to the even number in the default rounding mode:
// 4.6 shows 5, 4.5 shows 4, and 0.4 shows 0 just before the time is up.
int GuiDoubleCoins::ShownSeconds(float remaining) { return static_cast<int>(std::nearbyint(remaining)); }

bool GuiDoubleCoins::CountingDown() const { return _countDownCoroutine.IsRunning(); }

engine::Routine GuiDoubleCoins::CountDown() {
    // Counts on a local copy, so _countdownTime keeps the full time that is later handed back to
    // SetValues.
    float remaining = _countdownTime;
    if (engine::Text* counter = _textCounter.Get()) counter->gameObject()->SetActive(true);
    while (remaining > 0.0f) {
        // The reference is looked up anew on each pass, since the text may have gone during the
        // wait.
        if (engine::Text* counter = _textCounter.Get())
            counter->text = Fill(Configuration::GetLanguageValue("lbl_seconds_timer"), ShownSeconds(remaining));
        co_await engine::NextFrame{};
        // Unscaled time lets the countdown go on while game time is slowed or paused. At 0.02
        // seconds a frame, 5 seconds take about 250 passes.
        remaining -= engine::Time::unscaledDeltaTime();
    }
    Close();
}

void GuiDoubleCoins::StopCountDown() {
    if (_countDownCoroutine.IsRunning()) StopRoutine(_countDownCoroutine);
    _countDownCoroutine = {};
}

void GuiDoubleCoins::ShowRewarded() {
    // Refuses once closed and while a video is pending, so repeated presses make one request.
    if (_closed || _videoRequested) return;
    // A countdown left running could reach zero during the video and close the popup before its
    // result arrives.
    StopCountDown();
    KvAds* ads = KvAds::GetInstance();
    if (!ads) return;
    // Set before the call, because onAdRewardedClosed ignores a result when no request is marked.
    _videoRequested = true;
    ads->ShowRewardedAd("GuiDoubleCoins");
}

void GuiDoubleCoins::onAdRewardedClosed(bool completedVideo) {
    // Every listener hears every rewarded result: only the video this popup asked for pays here.
    if (!_videoRequested || _closed) return;
    // Cleared before paying, so a repeated result is ignored and cannot pay twice.
    _videoRequested = false;
    if (completedVideo) {
        LogEvent("ad_reward_dc");
        LogEvent("ad_reward_dc_aggr");
        // SetValues gives the coins. The callback is passed through rather than run, so the opener
        // hears back only when the reward is closed.
        SetValues(DoubleCoinsPopUp::Reward, _coins, _countdownTime, std::move(_callback));
        AnalyticsUtils::SendAdReward();
    } else {
        AnalyticsUtils::SendAdRewardIncomplete();
        Close();
    }
}

void GuiDoubleCoins::Update() {
    if (!engine::InputModule::Active().GetKeyDown(engine::kBackKey)) return;
    // A screen in front (the celebration, a notice) takes the back key first; a video on its way
    // keeps the popup open until its answer.
    GuiManager* gui = GuiManager::Instance();
    // Without a screen manager there is no front screen to compare with, so the key closes the
    // popup directly.
    if (!_videoRequested && (!gui || gui->getIsFrontGui(gameObject()))) Close();
}

void GuiDoubleCoins::Close() {
    if (_closed) return;
    // Set before the callback runs, so a Close called from inside it returns at the guard and
    // nothing runs twice.
    _closed = true;
    StopCountDown();
    // Taken out first: the callback may open the next screen.
    if (std::function<void()> callback = std::exchange(_callback, {})) callback();
    // The popup is destroyed after the callback, so its object still stands while the opener
    // reacts.
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}

void GuiDoubleCoins::OnDestroy() {
    // Undoes the AddListener in Start, so the ad service does not call a destroyed popup.
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}

namespace engine {
// Both keys are optional. The first one that fails ends the read, with its name put in front of
// the error, and out may then be partly filled.
bool FieldCodec<GuiDoubleCoins::AnimationsUnscaled>::Read(GuiDoubleCoins::AnimationsUnscaled& out,
                                                          const nlohmann::json& v, DocumentReader& reader,
                                                          std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_anim": ..., "_name": ...})", v, error)) return false;
    // The reset gives absent keys their defaults instead of values left from earlier use.
    out = {};
    if (auto it = v.find("_anim"); it != v.end() && !FieldCodec<Ref<Animator>>::Read(out._anim, *it, reader, error)) {
        error = "_anim: " + error;
        return false;
    }
    if (auto it = v.find("_name"); it != v.end() && !FieldCodec<std::string>::Read(out._name, *it, reader, error)) {
        error = "_name: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<GuiDoubleCoins::AnimationsUnscaled>::Write(const GuiDoubleCoins::AnimationsUnscaled& v,
                                                                     DocumentWriter& writer) {
    // Uses the same key names as Read, which the two must keep in step.
    return {{"_anim", FieldCodec<Ref<Animator>>::Write(v._anim, writer)},
            {"_name", FieldCodec<std::string>::Write(v._name, writer)}};
}

// There is no reset here: an absent key keeps the value out already held, and a failing key ends
// the read with its name in front of the error.
bool FieldCodec<GuiDoubleCoins::DoubleCoinsRewardPanel>::Read(GuiDoubleCoins::DoubleCoinsRewardPanel& out,
                                                              const nlohmann::json& v, DocumentReader& reader,
                                                              std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_Type": ..., "_panel": ..., "_coinsReward": ...})", v, error))
        return false;
    if (auto it = v.find("_Type");
        it != v.end() && !FieldCodec<GuiDoubleCoins::DoubleCoinsPopUp>::Read(out._Type, *it, reader, error)) {
        error = "_Type: " + error;
        return false;
    }
    if (auto it = v.find("_panel"); it != v.end() && !FieldCodec<Ref<GameObject>>::Read(out._panel, *it, reader, error)) {
        error = "_panel: " + error;
        return false;
    }
    if (auto it = v.find("_coinsReward");
        it != v.end() && !FieldCodec<Ref<Text>>::Read(out._coinsReward, *it, reader, error)) {
        error = "_coinsReward: " + error;
        return false;
    }
    return true;
}

// Writes the three keys that Read looks up, so a rename has to be made in both.
nlohmann::json FieldCodec<GuiDoubleCoins::DoubleCoinsRewardPanel>::Write(
    const GuiDoubleCoins::DoubleCoinsRewardPanel& v, DocumentWriter& writer) {
    return {{"_Type", FieldCodec<GuiDoubleCoins::DoubleCoinsPopUp>::Write(v._Type, writer)},
            {"_panel", FieldCodec<Ref<GameObject>>::Write(v._panel, writer)},
            {"_coinsReward", FieldCodec<Ref<Text>>::Write(v._coinsReward, writer)}};
}
}  // namespace engine
