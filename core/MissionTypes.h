#pragma once

// Mission modes and the progress values stored per mission. The integers are written into the
// mission progress file and the legacy keys, so they never change.

/// A mission mode.
enum class eMission : int {
    Freeride = 0,
    Park = 1,
    Checkpoint = 2,
    Arrive = 3,
    Truck = 4,
    Drift = 5,
    Bills = 6,
    Velocity = 7,
    Extreme = 8,
    Race = 9,
    Random = 10,
    DragRace = 11,
};

/// Whether a mission can be played.
enum class eMissionState : int { bloqued = 0, available = 1, completed = 2 };

/// A medal.
enum class ePrize : int { unranked = 0, bronze = 1, silver = 2, gold = 3 };
