#pragma once
#include "engine/core/Ref.h"

class CarController;
class CarRace;
class CheckPointController;

/// One car of a race or drag race as the mission counts it: the player's car first, then each
/// opponent with its driver. Passes count only at the car's own next checkpoint.
struct CarRaceInfo {
    engine::Ref<CarController> car;
    bool isPlayer = false;
    engine::Ref<CarRace> carRace;  // none for the player
    int laps = 1;
    engine::Ref<CheckPointController> nextCheckpoint;
    int checkpointsCount = 0;  // checkpoints passed in total
    bool finishRace = false;
};
