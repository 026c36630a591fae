/*
 * Decides whether a failed run gets a revive offer and spreads the news to the registered
 * listeners. Init has to come first: it loads the limits, captures the mission and creates the
 * listener list. ReviveByRewardedInterstitial then weighs the cause of the failure, the ad's
 * availability and the share of the mission done, and reports through CanRevive. Revive,
 * SkipRevive and MissionFInished pass later events along the same list. The static helpers for
 * progress and analytics read the instance that was initialised last.
 */
#include "missions/IngameRevive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"
#include "missions/IMissionGame.h"
#include "missions/IReviveProgress.h"
#include "missions/IRevive.h"
#include "missions/Mission.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"

namespace {

// The analytics name of a mode: its member name in lower case.
std::string ModeAnalyticsName(eMission mode) {
    // Indexed by the mode's numeric value, so the order has to follow eMission.
    static constexpr std::array<const char*, 12> names = {"freeride", "park",     "checkpoint", "arrive",
                                                           "truck",    "drift",    "bills",      "velocity",
                                                           "extreme",  "race",     "random",     "dragrace"};
    // A negative value turns into a huge index here, fails the bound check and is reported as its
    // plain number.
    const auto index = static_cast<std::size_t>(mode);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(mode));
}

// These modes are refused a revive before any limit or ad is looked at.
bool IsFreeRideEvent(eMission mode) {
    return mode == eMission::Bills || mode == eMission::Drift || mode == eMission::Velocity;
}

}  // namespace

// Clears the shared pointer only if it still names this object; a newer instance that has run Init
// keeps its place.
IngameRevive::~IngameRevive() {
    if (_current == this) _current = nullptr;
}

void IngameRevive::Init() {
    Init(RemoteReviveValues::FromJson(RemoteConfigManager::GetValueString("rewarded_interstitial_revive")));
}

// Looks the mission up once, at this moment. If the controller, the catalogue or the mission is
// absent, _mission stays null and each later request is answered with a refusal.
void IngameRevive::Init(const RemoteReviveValues& values) {
    _values = values;
    // Counts the offers left in this run; an offer uses one up whether or not the player takes it.
    _timesRevive = _values.times_show_reward;
    _mission = nullptr;
    _missionInfo = {};
    if (IMissionGame* game = IMissionGame::Instance()) {
        if (MissionScriptable* missions = game->MissionManager()) {
            _mission = missions->MissionInstance();
            _missionInfo = missions->MissionInfo;
        }
    }
    // Starts an empty list: earlier registrations are dropped, and adding does nothing before this
    // point, so listeners register after Init.
    _reviveListeners.emplace();
    _current = this;
}

// Every path ends in exactly one CanRevive call, so listeners get an answer to a refusal too. The
// early refusals carry zero seconds; those after the progress check carry the configured values.
void IngameRevive::ReviveByRewardedInterstitial() {
    IMissionGame* game = IMissionGame::Instance();
    Mission* mission = _mission.Get();
    const std::optional<float> damage = game ? game->CarCollidedFactor() : std::nullopt;
    if (!mission || !damage) return CanRevive(false, 0.0f, 0.0f);
    if (Configuration::Instance().GetTutorialState() != eTutorialState::tutorialFinished)
        return CanRevive(false, 0.0f, 0.0f);
    const eMission mode = _missionInfo.MissionType;
    if (IsFreeRideEvent(mode)) return CanRevive(false, 0.0f, 0.0f);

    // Each cause counts only if its own switch in the values is on; a wreck means a damage share
    // of exactly 1.
    const bool timeUp = mission->Timer() <= 0.0f && _values.time_up_revive;
    const bool wrecked = *damage == 1.0f && _values.destruction_revive;
    KvAds* ads = KvAds::GetInstance();
    // A count of zero or below means no offers, never an unlimited number of them.
    if (!_values.enable_revive || _timesRevive <= 0 || !ads || !ads->IsRewardInterstitialAvailable())
        return CanRevive(false, 0.0f, 0.0f);

    // A race is revived only after a wreck, and only while the opponents have not all but won.
    const auto* race = dynamic_cast<const IRaceProgress*>(mission);
    const bool raceStillOpen = mode == eMission::Race && wrecked && race && !race->IACarsFinishRace();
    // Outside a race either cause is enough. In a race, time running out does not help:
    // raceStillOpen needs a wreck, so a race with only timeUp set is refused here.
    if (!raceStillOpen && ((!timeUp && !wrecked) || mode == eMission::Race)) return CanRevive(false, 0.0f, 0.0f);

    const auto skip = static_cast<float>(_values.reward_skip_seconds);
    const auto discount = static_cast<float>(_values.discount_seconds);
    const std::optional<float> progress = Progress();
    // No value means the mode has no measure of progress, which is different from a progress of 0.
    if (!progress) return CanRevive(false, skip, discount);
    const bool revive = *progress >= Threshold();
    // Taken off before the listeners are told, so the count is already right if one of them asks
    // again.
    if (revive) --_timesRevive;
    CanRevive(revive, skip, discount);
}

// Gives the share of the mission done, nominally 0 to 1 but not clamped: it can fall below 0.
// ReviveByRewardedInterstitial compares it raw, while MissionProgress clamps it for its
// percentage.
std::optional<float> IngameRevive::Progress() const {
    const Mission* mission = _mission.Get();
    if (!mission) return std::nullopt;
    // Every measure below answers 0 where its divisor is 0, so an empty route never offers.
    switch (_missionInfo.MissionType) {
        case eMission::Park:
        case eMission::Checkpoint:
        case eMission::Truck: {
            const auto* route = dynamic_cast<const ICheckpointProgress*>(mission);
            const auto count = static_cast<float>(mission->Checkpoints().size());
            if (!route || count <= 0.0f) return 0.0f;
            // Heading for index 3 of 4 checkpoints gives 0.75; the index -1 before the first gives
            // -0.25.
            return static_cast<float>(route->ActualCheckpoint()) / count;
        }
        case eMission::Arrive: {
            IMissionGame* game = IMissionGame::Instance();
            engine::GameObject* car = game ? game->CarGameObject() : nullptr;
            MissionScriptable* missions = game ? game->MissionManager() : nullptr;
            const auto& checkpoints = mission->Checkpoints();
            if (!car || !missions || checkpoints.empty() || !checkpoints.back()) return 0.0f;
            const engine::Vector3 goal = checkpoints.back()->transform()->position();
            const engine::Vector3 start = missions->GetMissionStartPosition(_missionInfo.MissionType, _missionInfo.Number);
            const float whole = glm::length(goal - start);
            if (whole <= 0.0f) return 0.0f;
            // Measured in a straight line, not along the road: with 1000 between start and goal
            // and 250 still to go the result is 0.75. Being farther from the goal than the start
            // was makes it negative.
            return 1.0f - glm::length(goal - car->transform()->position()) / whole;
        }
        case eMission::Race: {
            const auto* race = dynamic_cast<const IRaceProgress*>(mission);
            if (!race || race->MaxLaps() <= 0) return 0.0f;
            // Only completed laps count, so anywhere in the third lap of four gives 0.5.
            return static_cast<float>(race->PlayerLaps()) / static_cast<float>(race->MaxLaps());
        }
        default:
            return std::nullopt;
    }
}

// Turns the mode's configured percentage into the scale of Progress: 70 becomes 0.7, which a
// progress of 0.75 passes. The modes listed must match those Progress measures; for the others the
// offer is refused before this is asked.
float IngameRevive::Threshold() const {
    switch (_missionInfo.MissionType) {
        case eMission::Park: return _values.percentage_park / 100.0f;
        case eMission::Checkpoint: return _values.percentage_checkpoint / 100.0f;
        case eMission::Truck: return _values.percentage_truck / 100.0f;
        case eMission::Arrive: return _values.percentage_arrive / 100.0f;
        case eMission::Race: return _values.percentage_Race / 100.0f;
        default: return 1.0f;
    }
}

// Answers 0 both without a current instance and for a mode that has no measure.
float IngameRevive::MissionProgress() {
    if (!_current) return 0.0f;
    const std::optional<float> progress = _current->Progress();
    return progress ? std::clamp(*progress * 100.0f, 0.0f, 100.0f) : 0.0f;
}

// Duplicates are not filtered: a listener added twice is called twice, and RemoveReviveListener
// takes out one entry at a time. The list does not own its listeners, so each has to remove itself
// before it is destroyed.
void IngameRevive::AddReviveListener(IRevive* listener) {
    if (!listener || !_reviveListeners) return;
    _reviveListeners->push_back(listener);
}

void IngameRevive::RemoveReviveListener(IRevive* listener) {
    if (!listener || !_reviveListeners) return;
    auto& list = *_reviveListeners;
    const auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

std::vector<IRevive*> IngameRevive::Listeners() { return _reviveListeners ? *_reviveListeners : std::vector<IRevive*>{}; }

template <class F> void IngameRevive::ForEachListener(F&& call) {
    if (!_reviveListeners) return;
    // A listener may close a screen (and so remove another listener) while it is told; walk a copy
    // and skip whoever left the list meanwhile, so nobody is called after removing itself.
    const std::vector<IRevive*> snapshot = *_reviveListeners;
    for (IRevive* listener : snapshot) {
        // Checked again on each round, since a call may have dropped the whole list. A listener
        // added during the walk is not in the copy and first hears the next event.
        if (!_reviveListeners) return;
        const auto& list = *_reviveListeners;
        if (std::find(list.begin(), list.end(), listener) == list.end()) continue;
        call(*listener);
    }
}

void IngameRevive::CanRevive(bool reviveAvailable, float seconds, float secondsLeft) {
    ForEachListener([&](IRevive& l) { l.OnCheckRevive(reviveAvailable, seconds, secondsLeft); });
}

void IngameRevive::Revive() {
    ForEachListener([](IRevive& l) { l.OnRevive(); });
}

void IngameRevive::SkipRevive() {
    ForEachListener([](IRevive& l) { l.OnSkipRevive(); });
}

void IngameRevive::MissionFInished() {
    ForEachListener([](IRevive& l) { l.OnMissionFinished(); });
}

// Numbers the mission from 1 and pads it to three digits, so park mission 4 is sent as "park -
// 005". Without a current instance the default mission info is used.
void IngameRevive::SendAnalyticsRevive(AnalyticsRevive mode) {
    const sMissionInfo info = _current ? _current->_missionInfo : sMissionInfo{};
    const std::string mission = fmt::format("{} - {:03d}", ModeAnalyticsName(info.MissionType), info.Number + 1);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    switch (mode) {
        case AnalyticsRevive::OnShowed:
            if (analytics) analytics->LogEvent("rewarded_revive_showed", "mission", mission);
            break;
        case AnalyticsRevive::OnWatchAdComplete:
            if (analytics) analytics->LogEvent("rewarded_revive_ad_complete", "mission", mission);
            // Sent even when there is no analytics manager, because it does not go through that
            // pointer.
            AnalyticsUtils::SendAdReward();
            break;
        case AnalyticsRevive::OnWatchAdIncomplete:
            AnalyticsUtils::SendAdRewardIncomplete();
            break;
    }
}
