/*
 * Turns game moments into analytics events and user properties, sent through the registered
 * AnalyticsManager and dropped when there is none. Many methods are gated: PlayerPrefs keeps the
 * once-only flags, the tutorial step and the last score and car sent, while static fields such as
 * modeSelected and isFreeRide last only for the process. modeSelected decides what the mission
 * methods send, so it must be set before they run. The links in Services() supply the current
 * mission and can replace the clock, the completion check and the remote property lookup.
 */
#include "platform/AnalyticsUtils.h"

#include <cmath>
#include <fmt/format.h>

#include "core/CarTypes.h"
#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredCounter.h"
#include "platform/AnalyticsManager.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"

using engine::PlayerPrefs;

// The service's standard event and parameter names.
namespace {
constexpr const char* kEventTutorialBegin = "tutorial_begin";
constexpr const char* kEventTutorialComplete = "tutorial_complete";
constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kEventUnlockAchievement = "unlock_achievement";
constexpr const char* kEventPostScore = "post_score";
constexpr const char* kEventSelectContent = "select_content";
constexpr const char* kParamItemName = "item_name";
constexpr const char* kParamCurrencyName = "virtual_currency_name";
constexpr const char* kParamValue = "value";
constexpr const char* kParamAchievementId = "achievement_id";
constexpr const char* kParamScore = "score";
constexpr const char* kParamCharacter = "character";
constexpr const char* kParamContentType = "content_type";

// Holds the next tutorial step expected: 0 before the tutorial, 1 once it has begun, n + 1 after
// step n, and 12 after completion.
constexpr const char* kTutorialStepKey = "tutorial_step_analytics";

void Send(const std::string& name) {
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->LogEvent(name);
}
void Send(const std::string& name, const std::string& parameter, const std::string& value) {
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->LogEvent(name, parameter, value);
}
void Send(const std::string& name, const std::string& parameter, std::int64_t value) {
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->LogEvent(name, parameter, value);
}
void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->LogEvent(name, parameters);
}
void Property(const std::string& name, const std::string& value) {
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->SetUserProperty(name, value);
}

// The first-session events below test for 1; 0 means that no counter has been stored.
int Session() { return PlayerPrefs::GetInt("session_counter", 0); }

// Without a link the mission reads as free ride and its number as 0, which MissionText writes as
// 001.
eMission CurrentType() {
    auto& link = AnalyticsUtils::Services().currentMissionType;
    return link ? link() : eMission::Freeride;
}
int CurrentNumber() {
    auto& link = AnalyticsUtils::Services().currentMissionNumber;
    return link ? link() : 0;
}
bool FromFreeride() {
    auto& link = AnalyticsUtils::Services().missionFromFreeride;
    return link && link();
}
// The start and the end of a free ride are subtracted from each other, so both must be read from
// the same clock; changing the link in between would spoil the result.
double Realtime() {
    auto& link = AnalyticsUtils::Services().realtimeSinceStartup;
    return link ? link() : engine::Time::realtimeSinceStartupAsDouble();
}

// Changes ASCII letters only and does not depend on the locale; other bytes pass through as they
// are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// In the mission methods "freeride" and "tutorial" are handled apart from the other modes, and
// "random" sends nothing.
bool PlainMissionMode(const std::string& mode) { return mode != "freeride" && mode != "random" && mode != "tutorial"; }

/// A once-only flag not yet set.
bool FlagClear(const std::string& key) {
    // Only 1 counts as set, so a key that was never stored reads as clear. Callers pair this with
    // SetFlag under the same key.
    if (PlayerPrefs::GetInt(key, 0) == 1) return false;
    return true;
}
void SetFlag(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
}  // namespace

// Empty while no mode is chosen, in which case CheckSendModeSelected sends nothing.
std::string AnalyticsUtils::modeSelected;
// The text "restart" makes the next tutorial loss count as a restart; SendMissionLose then clears
// it.
std::string AnalyticsUtils::mission5;
// Once set by SendMissionLose it stays true until ResetState, and selects the "_bis" event name in
// SendTutorialStepSkip.
bool AnalyticsUtils::isMission5Restarted = false;
// True between SendFreeRideInitialized and SendFreeRideFinished, so that each start is paired with
// one finish.
bool AnalyticsUtils::isFreeRide = false;
// Holds a start time only while isFreeRide is true.
float AnalyticsUtils::freerideTimeStarted = 0.0f;
bool AnalyticsUtils::IsFirstShowMenu = true;

AnalyticsUtils::Links& AnalyticsUtils::Services() {
    // Built on first use and handed out by reference, so a link that a caller assigns serves the
    // events sent after it.
    static Links links;
    return links;
}

// Touches the in-process state only: the stored flags, the tutorial step and the links stay as
// they are.
void AnalyticsUtils::ResetState() {
    modeSelected.clear();
    mission5.clear();
    isMission5Restarted = false;
    isFreeRide = false;
    freerideTimeStarted = 0.0f;
    IsFirstShowMenu = true;
}

int AnalyticsUtils::currentTutorialStep() { return PlayerPrefs::GetInt(kTutorialStepKey, 0); }

std::string AnalyticsUtils::ModeName(eMission mode) {
    switch (mode) {
        case eMission::Freeride: return "freeride";
        case eMission::Park: return "park";
        case eMission::Checkpoint: return "checkpoint";
        case eMission::Arrive: return "arrive";
        case eMission::Truck: return "truck";
        case eMission::Drift: return "drift";
        case eMission::Bills: return "bills";
        case eMission::Velocity: return "velocity";
        case eMission::Extreme: return "extreme";
        case eMission::Race: return "race";
        case eMission::Random: return "random";
        case eMission::DragRace: return "dragrace";
    }
    // Reached by a value that matches none of the cases above, which is then reported as its
    // number.
    return std::to_string(static_cast<int>(mode));
}

std::string AnalyticsUtils::MissionText(const std::string& mode, int number) {
    // Mission numbers count from 0 inside the game and from 1 in the events: ("park", 4) gives
    // "park - 005".
    return fmt::format("{} - {:03}", mode, number + 1);
}

void AnalyticsUtils::CheckSendModeSelected() {
    if (modeSelected.empty()) return;
    // In the first session the first call adds "first_selection_mode" and the second adds
    // "play_again"; from the third on only "mode_selection" goes out. The else keeps one call from
    // using up both flags.
    if (Session() == 1) {
        if (FlagClear("is_first_mode_selected")) {
            Send("first_selection_mode", "mode", modeSelected);
            SetFlag("is_first_mode_selected");
        } else if (FlagClear("is_second_mode_selection")) {
            Send("play_again", "mode", modeSelected);
            SetFlag("is_second_mode_selection");
        }
    }
    Send("mode_selection", "mode", modeSelected);
}

void AnalyticsUtils::SenddoubleCrosspomorionShown() { Send("kv_splash_shown"); }
void AnalyticsUtils::SendDoubleCrosspromotionClicked(const std::string& gameName) {
    Send("kv_splash_clicked", "game_clicked", gameName);
}
void AnalyticsUtils::SendAppStarted() { Send("app_started"); }

void AnalyticsUtils::SendTutorialBegin() {
    // Any step other than 0 means the tutorial has already begun, so a repeated call sends
    // nothing.
    if (currentTutorialStep() != 0) return;
    Send(kEventTutorialBegin);
    PlayerPrefs::SetInt(kTutorialStepKey, 1);
}

void AnalyticsUtils::SendTutotialStep(int n) {
    // Steps count only in order: with 3 stored, step 3 is sent and 4 is stored, while a repeat of
    // 3 or a jump to 5 is ignored.
    if (n != currentTutorialStep()) return;
    Send(fmt::format("tutorial_step_{:02}", n));
    PlayerPrefs::SetInt(kTutorialStepKey, n + 1);
}

void AnalyticsUtils::SendTutorialCompleted() {
    // The stored step is 11 only after step 10 was sent, so completion cannot be reported early.
    // Storing 12 stops a second report.
    if (currentTutorialStep() != 11) return;
    Send(kEventTutorialComplete);
    PlayerPrefs::SetInt(kTutorialStepKey, 12);
}

void AnalyticsUtils::SendTutorialStepSkip() {
    const int s = currentTutorialStep();
    // The stored step is the next one expected, so the skipped one is s - 1: with 6 stored the
    // name is "tutorial_step_05_skipped", ending in "_bis" if that mission was restarted.
    const std::string format = (s == 6 && isMission5Restarted) ? "tutorial_step_{:02}_skipped_bis" : "tutorial_step_{:02}_skipped";
    // fmt::runtime is needed because the pattern is chosen while running, and fmt otherwise wants
    // one it can check at compile time.
    Send(fmt::format(fmt::runtime(format), s - 1));
    Send("tutorial_skipped");
    Send(kEventTutorialComplete);
}

void AnalyticsUtils::SendSpendVirtualCurrency(const std::string& id, const std::string& currencyId, float price) {
    if (id == eCarName(static_cast<eCar>(0))) return;
    // Any currency id other than "coin1" is reported as gold.
    const std::string currency = currencyId == "coin1" ? "SILVER COINS" : "GOLD COINS";
    // Truncation toward zero, as every integer amount the game takes from a float; non-finite prices count as 0.
    const std::int64_t value = std::isfinite(price) ? static_cast<std::int64_t>(std::trunc(static_cast<double>(price))) : 0;
    Send(kEventSpendVirtualCurrency, {{kParamItemName, id}, {kParamCurrencyName, currency}, {kParamValue, value}});
}

void AnalyticsUtils::SendSpendVirtualCurrencyCar(const std::string& name) { Property("Cars_Purchased", name); }

void AnalyticsUtils::SendUnlockAchievement(const std::string& id) {
    // The id is part of the key, so each achievement has a flag of its own and is sent once.
    const std::string key = "is_sended_" + id;
    if (!FlagClear(key)) return;
    Send(kEventUnlockAchievement, kParamAchievementId, id);
    SetFlag(key);
}

void AnalyticsUtils::SendScore(long long score) {
    // The stored best is an integer setting; scores beyond its range are compared as they are.
    const long long last = PlayerPrefs::GetInt("last_score_sended_analytics", 0);
    // Only a new best is sent: with 500 stored, 500 is dropped and 501 goes out.
    if (score <= last) return;
    Send(kEventPostScore, {{kParamScore, static_cast<std::int64_t>(score)},
                           {kParamCharacter, eCarName(Configuration::Instance().Car.getCar())}});
    // Capped before the cast, since int cannot hold more: 3000000000 is stored as 2147483647.
    PlayerPrefs::SetInt("last_score_sended_analytics", static_cast<int>(std::min<long long>(score, INT32_MAX)));
}

void AnalyticsUtils::CheckAllMissionCompleted() {
    // Tested first, so the check over the missions is not made again once the event has been sent.
    if (!FlagClear("send_all_mission_completed")) return;
    auto& link = Services().allMissionsComplete;
    const bool all = link ? link() : MissionsData::IsAllMissionsComplete();
    if (!all) return;
    Send("all_levels_completed");
    SetFlag("send_all_mission_completed");
}

// Works from its arguments alone, whatever modeSelected holds.
void AnalyticsUtils::SendMissionFreerideInitialized(eMission type, int number) {
    Send("missions", "initialized", MissionText(ModeName(type), number));
}

void AnalyticsUtils::SendMissionInitialized() {
    if (PlainMissionMode(modeSelected)) {
        Send("missions", "initialized", MissionText(Lower(modeSelected), CurrentNumber()));
    } else if (modeSelected == "tutorial") {
        // SendTutotialStep stores 6 here, so starting the same mission again sends no second
        // event.
        if (currentTutorialStep() == 5) SendTutotialStep(5);
    } else if (modeSelected == "freeride" && !FromFreeride()) {
        // Not reached for a mission started from free ride, which must not open a new ride.
        SendFreeRideInitialized();
    }
}

void AnalyticsUtils::SendFreeRideInitialized() {
    // While a ride is open a second start is ignored, so the start time of the first one is kept.
    if (modeSelected != "freeride" || isFreeRide) return;
    isFreeRide = true;
    freerideTimeStarted = static_cast<float>(Realtime());
    Send("freeride", "initialized", std::int64_t{1});
}

void AnalyticsUtils::SendMissionLose() {
    if (PlainMissionMode(modeSelected)) {
        Send("missions", "lose", MissionText(Lower(modeSelected), CurrentNumber()));
    } else if (modeSelected == "tutorial") {
        if (mission5 == "restart") {
            Send("tutorial_step_05_restarted");
            // Cleared so that the next loss counts as a failure unless a restart is marked again.
            mission5.clear();
            isMission5Restarted = true;
        } else {
            Send("tutorial_step_05_failed");
        }
    } else if (modeSelected == "freeride") {
        // In free ride the mission's type comes from CurrentType(), because modeSelected would
        // only say "freeride".
        Send("missions", "lose", MissionText(ModeName(CurrentType()), CurrentNumber()));
    }
}

void AnalyticsUtils::SendFreeRideFinished(int gameNumber) {
    // Needs an open ride, so a finish without a start, or a second finish, sends nothing.
    if (modeSelected != "freeride" || !isFreeRide) return;
    isFreeRide = false;
    // The cast drops the fraction: a ride from 30.5 to 95.75 lasts 65.25 and is sent as 65.
    const auto played = static_cast<std::int64_t>(Realtime() - static_cast<double>(freerideTimeStarted));
    Send("freeride", {{"finished", std::int64_t{1}}, {"time_played", played}, {"games_played", std::int64_t{gameNumber}}});
}

void AnalyticsUtils::SendMissionCompleted() {
    if (PlainMissionMode(modeSelected)) {
        Send("missions", "completed", MissionText(modeSelected, CurrentNumber()));
    } else if (modeSelected == "freeride") {
        Send("missions", "completed", MissionText(ModeName(CurrentType()), CurrentNumber()));
    }
}

void AnalyticsUtils::SendMission_Initialized(bool desdeFreeride) {
    Send("mission_initialized", "from_freeride", desdeFreeride ? "YES" : "NO");
}

void AnalyticsUtils::SendNewMissionCompleted() {
    // The running total is kept in storage and the number returned is sent as text, not as a
    // numeric parameter.
    const int total = engine::StoredCounter::Increment("TotalMissionsComplete");
    Send("missions_completed", "Brackets", std::to_string(total));
}

void AnalyticsUtils::SendQuestPressed() { Send("achievement_pressed"); }
void AnalyticsUtils::SendReferralPressed() { Send("share_pressed"); }
void AnalyticsUtils::SendSafeBoxPressed() { Send("safebox_pressed"); }
void AnalyticsUtils::SendCoinShopPressed() { Send("coin_shop_pressed"); }
void AnalyticsUtils::SendVideoRewardPressed() { Send("video_reward_pressed"); }
void AnalyticsUtils::SendCarSelected(const std::string& car) { Send("car_selected", "carselected", car); }
void AnalyticsUtils::SendCarPurchased(const std::string& carName) { Send("cars_purchased", "car", carName); }
void AnalyticsUtils::SendEpicContainerButtonPresser() { Send("epic_container_button_pressed"); }
void AnalyticsUtils::SendMaxKeysDaily() { Send("epic_container_daily_keys_reached"); }
void AnalyticsUtils::SendEpicContainerRedeem() { Send("epic_container_redeem"); }
void AnalyticsUtils::SendEpicSmallContainerRedeemFirst() { Send("epic_container_small_redeem_first"); }
void AnalyticsUtils::SendEpicSmallContainerRedeemSecond() { Send("epic_container_small_redeem_second"); }
void AnalyticsUtils::SendEpicKeysAtEndEvent(int ammount) {
    Send("epic_container_keys_at_end_event", "keys_at_end_event", std::int64_t{ammount});
}
void AnalyticsUtils::SendSharePressed() { Send("share_pressed"); }
void AnalyticsUtils::SendLeaderboardPressed() { Send("leaderboard_pressed"); }
void AnalyticsUtils::SendAchievementPressed() { Send("achievement_pressed"); }
void AnalyticsUtils::SendGaragePressed() { Send("garage_pressed"); }
void AnalyticsUtils::SendMissionSelectorPressed() { Send("missions_selector_pressed"); }
void AnalyticsUtils::SendShopPressed() { Send("shop_pressed"); }
void AnalyticsUtils::SendAdReward() { Send("ad_reward_all"); }
void AnalyticsUtils::SendAdRewardIncomplete() { Send("ad_reward_all_incomplete"); }
void AnalyticsUtils::SendAdRewardDailyGift() { Send("ad_reward_daily_gift"); }
void AnalyticsUtils::SendMainMenuReward() { Send("ad_reward_main"); }
void AnalyticsUtils::SendStoreReward() { Send("ad_reward_store"); }
void AnalyticsUtils::SendNonActiveCycle() { Send("ad_reward_nocycle"); }
void AnalyticsUtils::SendFreeRideRewarded() { Send("ad_reward_freeride"); }

void AnalyticsUtils::SendFirstMainMenuReward() {
    if (!FlagClear("ad_reward_first_mainmenu")) return;
    Send("ad_reward_first_mainmenu");
    SetFlag("ad_reward_first_mainmenu");
}

// Adds the time to a stored total and reports the range that the total has reached, each range
// once. A total of 1 or less reports nothing.
void AnalyticsUtils::SendFreeRideTimePlayed(float pValue) {
    const float total = PlayerPrefs::GetFloat("FreerideTimePlayed", 0.0f) + pValue;
    PlayerPrefs::SetFloat("FreerideTimePlayed", total);
    struct Bucket {
        float above;
        int number;
        const char* label;
    };
    // Must stay in descending order, because the loop takes the first row whose limit the total
    // exceeds.
    static constexpr Bucket kBuckets[] = {
        {200, 10, "200"},   {171, 9, "171-199"}, {141, 8, "141-170"}, {111, 7, "111-140"}, {81, 6, "81-110"},
        {56, 5, "56-80"},   {36, 4, "36-55"},    {21, 3, "21-35"},    {11, 2, "11-20"},    {1, 1, "1-10"},
    };
    for (const Bucket& b : kBuckets) {
        // With 50 stored and 10 added, the total of 60 fails 200 down to 81 and passes 56, so
        // range 5 is sent as "56-80". A jump from 30 to 60 sends nothing for "36-55".
        if (!(total > b.above)) continue;
        const std::string key = fmt::format("SendFreerideTimePlayed{}", b.number);
        // Leaves the method instead of trying the next row, which would report a lower range than
        // the one reached.
        if (!FlagClear(key)) return;
        SetFlag(key);
        Send("free_ride_played", "time_played", std::string(b.label));
        return;
    }
}

void AnalyticsUtils::CheckSendCarSelectContent() {
    const std::string name = eCarName(Configuration::Instance().Car.getCar());
    // Compares with the last car sent, not with every earlier one: choosing A, B and then A again
    // sends three events, while repeating A sends one.
    if (name == PlayerPrefs::GetString("last_car_sended_analytics", "")) return;
    Send(kEventSelectContent, {{kParamItemName, name}, {kParamContentType, std::string("Cars")}});
    PlayerPrefs::SetString("last_car_sended_analytics", name);
}

void AnalyticsUtils::CheckSendInitGame() {
    // Everything below belongs to the first session; in later ones the method does nothing.
    if (Session() != 1) return;
    Send(PrivacyManager::IsGDPRAccepted() ? "GDPR_shown" : "GDPR_not_shown");
    auto& link = Services().adsStringProperty;
    // Kept when there is neither a link nor an ads object. A link takes precedence, and the ads
    // object is then not asked.
    std::string experiment = "default";
    if (link) experiment = link("experiment_id", "default");
    else if (KvAds* ads = KvAds::GetInstance()) experiment = ads->GetStringProperty("experiment_id", "default");
    // The property gets the id itself, limited only in length, while the event name further down
    // gets the reduced form.
    if (AnalyticsManager* m = AnalyticsManager::Instance()) m->SetExperimentId(experiment);
    // The id is a remote value and also names an event: keep only what event names allow.
    const std::string eventName = AnalyticsManager::SanitizeName(experiment);
    // An id without a single letter reduces to nothing, and an event cannot be sent without a
    // name.
    if (!eventName.empty()) Send(eventName);
    Send("load_started");
    // These two set user properties and not events, giving the controls a starting value that
    // later calls replace.
    SendControlSelection("buttons");
    SendControlPosition("direction_speed");
}

void AnalyticsUtils::SendControlSelection(const std::string& name) { Property("Controls_Selection", name); }
void AnalyticsUtils::SendControlPosition(const std::string& name) { Property("Controls_Selection_Pos", name); }
void AnalyticsUtils::SendControlTransimision(const std::string& name) { Property("Controls_Transmission", name); }

void AnalyticsUtils::ShowMainMenu() {
    // The first showing in a process also sends "app_loaded", preceded in the first session by
    // "first_main_menu". Later showings send "main_menu" alone.
    if (IsFirstShowMenu) {
        if (Session() == 1) Send("first_main_menu");
        Send("app_loaded");
        IsFirstShowMenu = false;
    }
    Send("main_menu");
}
