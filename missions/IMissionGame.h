#pragma once
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CarCamerasController;
class CarController;
class IRevive;
class MissionScriptable;

/// What a running mission needs of the run controller of the in-game scene.
///
/// Missions never reach into the run controller directly: it installs itself here when the in-game
/// scene starts and removes itself when the scene goes (tests install a stand-in). Every call may
/// find nothing yet (the car spawns after the mission is created), and the missions wait for it.
class IMissionGame {
public:
    virtual ~IMissionGame() = default;

    /// The shared mission catalogue and selected mission; null when there is none.
    virtual MissionScriptable* MissionManager() = 0;
    /// The player's car object; null until it is spawned.
    virtual engine::GameObject* CarGameObject() = 0;
    /// The player's car's signed speed along its length, in m/s.
    virtual float CarVelocity() = 0;
    /// The share of damage of the player's car (1 is wrecked); none when the car has no damage record.
    virtual std::optional<float> CarCollidedFactor() = 0;
    /// Sets the player's car's damage share (a revive repairs a wreck).
    virtual void SetCarCollidedFactor(float factor) = 0;
    /// The player's car camera controller (the parking view); null when there is none.
    virtual CarCamerasController* CarCamerasControl() { return nullptr; }
    /// The run's stunt scores, which the free-ride event missions pay: the drift points, the drift
    /// points doubled for the drift mission, the hang time and the overtakes (0 without a run).
    virtual int DriftScore() { return 0; }
    virtual int MissionDriftTotalScore() { return 0; }
    virtual int HangTimeScore() { return 0; }
    virtual int OvertakesScore() { return 0; }
    /// The transform of the main camera; null when there is none.
    virtual engine::Transform* MainCamera() = 0;
    /// Forgets the run's cached mission coin score, so that it is computed anew at the run's end.
    virtual void ResetMissionScore() = 0;
    /// Shows or hides the city's traffic (after the traffic pool's own delay).
    virtual void ManageIaCars(bool haveIaCars) = 0;
    /// Adds or removes a listener of the revive offer; removing one that is not there is harmless.
    virtual void AddReviveListener(IRevive& listener) = 0;
    virtual void RemoveReviveListener(IRevive& listener) = 0;
    /// The run's race opponents, in spawn order; none outside a race.
    virtual std::vector<CarController*> OpponentCars() { return {}; }
    /// True while a local-network match is played; false otherwise.
    virtual bool IsMultiplayerGame() { return false; }
    /// The other players' cars of a local-network match; none outside one.
    virtual std::vector<CarController*> MatchCars() { return {}; }

    /// The installed run controller, or null outside the in-game scene.
    static IMissionGame* Instance();
    /// Installs (or, with null, removes) the run controller.
    static void SetInstance(IMissionGame* game);
};
