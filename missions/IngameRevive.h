#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "missions/MissionScriptable.h"
#include "platform/RemoteReviveValues.h"

class IRevive;
class Mission;

/// The revive offer of a failed run: hears from the run controller that the mission finished, decides
/// after the end-of-mission wait whether the player may continue by watching a rewarded interstitial,
/// and tells every registered IRevive listener (the run controller, the missions, the mission panel).
///
/// The run controller owns one and calls Init at every run set-up. The listener list and the remote
/// values are shared by the process, so the panel and the missions reach them without a pointer to
/// the run controller. Init starts a fresh listener list: listeners register when their component
/// starts, which the engine runs after the creating frame, i.e. after Init. Main thread only.
class IngameRevive {
public:
    enum class AnalyticsRevive { OnShowed = 0, OnWatchAdComplete = 1, OnWatchAdIncomplete = 2 };

    IngameRevive() = default;
    ~IngameRevive();
    IngameRevive(const IngameRevive&) = delete;
    IngameRevive& operator=(const IngameRevive&) = delete;

    /// Sets up the offer for a new run: reads the remote values, resets the offers left, takes the
    /// running mission and the selected mission, and empties the listener list.
    void Init();
    /// The same with the remote values already read (tests and tools).
    void Init(const RemoteReviveValues& values);
    /// Decides the offer for the run that just finished and tells every listener (OnCheckRevive).
    void ReviveByRewardedInterstitial();

    /// Appends a listener (duplicates allowed); nothing before the first Init or for null.
    static void AddReviveListener(IRevive* listener);
    /// Removes the first entry that is this very listener; nothing for null or an absent one.
    static void RemoveReviveListener(IRevive* listener);

    // Fan-outs to every listener in list order. A listener removed by an earlier one during the same
    // fan-out is not called; one added during it hears the next.
    static void CanRevive(bool reviveAvailable, float seconds, float secondsLeft);
    static void Revive();
    static void SkipRevive();
    static void MissionFInished();

    /// How far the current run got, in percent (0 to 100); 0 for a mode without a measure or
    /// before Init.
    static float MissionProgress();
    /// Reports a step of the offer to analytics, naming the current mission.
    static void SendAnalyticsRevive(AnalyticsRevive mode);

    /// The values the last Init read.
    static const RemoteReviveValues& Values() { return _values; }
    /// Offers left in this run.
    int TimesRevive() const { return _timesRevive; }
    /// The registered listeners, in order; empty before the first Init.
    static std::vector<IRevive*> Listeners();

private:
    /// The progress measure of the current mission as a fraction, or none for a mode without one.
    std::optional<float> Progress() const;
    /// The threshold of the current mode as a fraction.
    float Threshold() const;
    template <class F> static void ForEachListener(F&& call);

    static inline RemoteReviveValues _values{};
    static inline std::optional<std::vector<IRevive*>> _reviveListeners{};
    static inline IngameRevive* _current = nullptr;  // the object the static helpers read

    engine::Ref<Mission> _mission;
    sMissionInfo _missionInfo;
    int _timesRevive = 0;
};
