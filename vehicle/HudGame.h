#pragma once
#include <functional>

#include "core/MissionTypes.h"

class CarController;

/// What the in-game HUD asks of the run controller. The run controller sits above the car and the
/// missions, so it installs these links when its scene starts (and clears them when it goes); an
/// empty link answers as a free ride without a controller would.
class HudGame {
public:
    struct Links {
        /// The player's car; empty: the active object tagged "Car" that carries a car controller.
        std::function<CarController*()> playerCar;
        /// The running mission type; empty: free ride.
        std::function<eMission()> missionType;
        /// The run's total, drift and crash-penalty scores (the penalty is 0 or negative); empty: 0.
        std::function<int()> totalScore;
        std::function<int()> driftScore;
        std::function<int()> penalizationScore;
        /// Sets the run up again in place; empty: nothing.
        std::function<void()> restart;
    };
    /// The installed links (process-wide).
    static Links& Services();
    /// Clears every link (scene end, tests).
    static void Reset() { Services() = {}; }

    static CarController* PlayerCar();
    static eMission MissionType();
    static int TotalScore();
    static int DriftScore();
    static int PenalizationScore();
    static void Restart();
};
