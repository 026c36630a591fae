#pragma once
#include <functional>
#include <string_view>

#include "city/eDifficult.h"

namespace engine {
class GameObject;
class Transform;
}

/// What the city asks of the run: the player's car, whether spawning is allowed now, the current
/// mission's traffic, and for the frame-rate culling the race and quest state. The run controller
/// installs its answers; until it does (and in the tests) the player's car is the first active
/// object tagged "Car", spawning is allowed, the density is `hard`, the mission has traffic, it is
/// not a race, no quest is running, no object is the pedestrians' city switch and there is no run.
class TrafficContext {
public:
    /// The player's car, or null while there is none.
    static engine::Transform* PlayerCar();
    /// Whether the spawn zones may place cars now.
    static bool CanSpawnIaCars();
    /// The current mission's traffic density (asked at every zone refresh).
    static eDifficult TrafficDensity();
    /// Whether the current mission has traffic at all.
    static bool MissionHasTraffic();

    /// The current mission as the frame-rate culling sees it: not a race; a race whose mission does
    /// not exist yet; a race with lamp posts; a race without.
    enum class Race { None, Starting, WithLampposts, WithoutLampposts };
    static Race CurrentRace();
    /// Whether the quest with this id is running (an unknown id is not).
    static bool QuestRunning(std::string_view id);
    /// Whether `object` carries the pedestrians' city switch.
    static bool IsPedestrianSwitch(const engine::GameObject& object);

    /// Whether the speed camera `id` is live (stored under "_radar" + id; missing or without a
    /// store, not live).
    static bool RadarActive(int id);
    /// Stores whether the speed camera `id` is live (dropped without a store).
    static void SetRadarActive(int id, bool on);

    /// Whether the jump ramp `id` is live (stored under "_ramp" + id; missing or without a store,
    /// not live).
    static bool RampActive(int id);
    /// Stores whether the jump ramp `id` is live (dropped without a store).
    static void SetRampActive(int id, bool on);

    /// The run as the secret gifts see it: none (no run controller), free ride, or another mission.
    enum class Run { None, FreeRide, Mission };
    static Run CurrentRun();

    /// The player's car fell into the water at the world's limits: ends the run with the white
    /// screen. True when that starts a fall; false while one is already under way, or without a run.
    static bool FallIntoWater();

    static void SetRadarStore(std::function<bool(int)> get, std::function<void(int, bool)> set);
    static void SetRampStore(std::function<bool(int)> get, std::function<void(int, bool)> set);
    static void SetFallIntoWater(std::function<bool()> fall);
    static void SetCurrentRun(std::function<Run()> query);
    static void SetPlayerCar(std::function<engine::Transform*()> lookup);
    static void SetCanSpawnIaCars(std::function<bool()> query);
    static void SetTrafficDensity(std::function<eDifficult()> query);
    static void SetMissionHasTraffic(std::function<bool()> query);
    static void SetCurrentRace(std::function<Race()> query);
    static void SetQuestRunning(std::function<bool(std::string_view)> query);
    static void SetPedestrianSwitch(std::function<bool(const engine::GameObject&)> query);
    /// Back to the defaults above.
    static void Reset();
};
