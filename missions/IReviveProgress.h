#pragma once

/// What the revive decision reads of a mission that walks a list of checkpoints (checkpoint, park and
/// truck missions): the index of the checkpoint the player is heading for. The count of checkpoints
/// comes from the mission base.
class ICheckpointProgress {
public:
    virtual ~ICheckpointProgress() = default;
    /// The current checkpoint's position in the mission's list; -1 before the first.
    virtual int ActualCheckpoint() const = 0;
};

/// What the revive decision reads of a circuit race: whether the opponents have all but won, and how
/// many laps the player has done of how many.
class IRaceProgress {
public:
    virtual ~IRaceProgress() = default;
    /// True once more than two opponents have crossed the finish line.
    virtual bool IACarsFinishRace() const = 0;
    /// Laps the player's entrant has completed.
    virtual int PlayerLaps() const = 0;
    /// Laps of the race.
    virtual int MaxLaps() const = 0;
    /// The player's standing now (1 is first).
    virtual int getPlayerPosition() const = 0;
};
