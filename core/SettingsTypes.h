#pragma once

// Values of the player's settings, stored as their integers.

/// Steering layout of the touch controls.
enum class eControls : int { SteeringWheel = 0, Arrows = 1, Max = 2 };

/// Screen side of the steering controls.
enum class eControlSide : int { Left = 0, Right = 1, Max = 2 };

/// Step of the first-run tutorial.
enum class eTutorialState : int {
    cashbuycar = 0,
    buycar = 1,
    goselectmission = 2,
    godrive = 3,
    missioncomplete = 4,
    missionfailed = 5,
    gogarage = 6,
    selectCategory = 7,
    buyupgrade = 8,
    goBackGarage = 9,
    goHome = 10,
    readytoplay = 11,
    tutorialFinished = 12,
};
