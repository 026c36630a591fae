#pragma once
#include <string_view>

/// Every kind of game-wide event on the bus. The numbers are fixed; the member name is the event's
/// key. Kinds 0 to 9, 28 and 30 carry one integer; all others carry none.
enum class GameMessageType : int {
    radar = 0,
    pedestrian = 1,
    lamppost = 2,
    ramp = 3,
    UpdateCrash = 4,
    UpdateDrift = 5,
    UpdateHangTime = 6,
    UpdateOverTake = 7,
    distance = 8,
    over180 = 9,
    ExitIngame = 10,
    swimmingCar = 11,
    firstMission = 12,
    noDamageMission = 13,
    crashIACars20 = 14,
    destroyCar = 15,
    acceptramp = 16,
    acceptradar = 17,
    cancelramp = 18,
    cancelradar = 19,
    GameInitialized = 20,
    GameFinished = 21,
    GamePaused = 22,
    GameUnpaused = 23,
    CarLoaded = 24,
    ControlsLoaded = 25,
    CountDownBegins = 26,
    CountDownEnds = 27,
    SecretObjectClaim = 28,
    RewardEventFreeRide = 29,
    QuestCompleted = 30,
};

/// Number of event kinds.
inline constexpr int kGameMessageTypeCount = 31;
