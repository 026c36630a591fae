#pragma once

/// A listener of the revive offer of a run: the run controller asks every listener in registration
/// order, so the missions, the mission panel and the run controller itself hear the same story.
class IRevive {
public:
    virtual ~IRevive() = default;
    /// The offer was decided: `revive` when one is offered; `secondsLeft` is what a revive grants.
    virtual void OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) = 0;
    /// The player took the revive.
    virtual void OnRevive() = 0;
    /// The player let the offer go.
    virtual void OnSkipRevive() = 0;
    /// The mission has just finished (won or lost).
    virtual void OnMissionFinished() = 0;
};
