#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Collisionador;
namespace engine {
class Collider;
class GameObject;
class Rigidbody;
template <class T> class TypeBuilder;
}  // namespace engine

/// One traffic car. It drives kinematically along the waypoint graph (no physics body while it
/// drives), senses cars, walls and crossings with rays, and only when hit gets a body (900 kg) to
/// tumble, turning back into a kinematic car a few seconds later. Far from the player it moves in
/// coarse steps every 16 frames. Frame counters assume 60 frames a second.
class AICarScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AICarScript>& type);

    bool IsBillsCar() const { return _isBillsCar; }
    void SetIsBillsCar(bool bills) { _isBillsCar = bills; }
    /// Drives toward that waypoint (its parent becomes the route) and turns to look at it.
    void setWayPoint(engine::Transform* pObjectiveWaypoint);
    /// Drops the physics body and every obstacle, wall, wreck and park flag (a respawn).
    void restartCar();
    /// Parks the car out of the world, under the ground, where it does not move.
    void moveAwey();
    /// Far mode on the car and its overlap checker.
    void setFarCar(bool far);
    bool isFarCar() const { return _farCar; }
    /// Gives the car its wreck body before the player's car hits it (not for the bills car).
    void addRigidbody();
    /// An overlap or blow: becomes (or stays) a body and takes an explosion force at its own position.
    void setCollision(const engine::Vector3& pPosition, float pForce);
    /// Whether the player's car hit this car since the last call (read once).
    bool hasCollided();
    void setInCollisionTimer();
    /// Back to the pose and waypoint it had when first enabled, nudged along its lane.
    void Reset();
    /// Targets the first child of the current route.
    void GetWayPoints();

    engine::Transform* objectiveWaypoint() const;
    /// The wreck body, or null while the car drives.
    engine::Rigidbody* rigidBody() const;
    float speedFactor() const { return _auxVelocityMultiplier; }

    // Template settings.
    std::uint32_t TrafficLightsLayer = 0;
    engine::Ref<engine::Transform> _WheelF, _WheelFb, _WheelR, _WheelRb;
    float _velocityMultiplier = 1.0f;
    float _turnMultiplier = 4.0f;
    float _angularDrag = 0.05f;
    engine::Ref<Collisionador> _collisionador;
    bool _isBillsCar = false;

    // Driving state (public for the pool and the tests, as the game reads them).
    engine::Ref<engine::Transform> _ObjetiveWayPoint;
    engine::Ref<engine::Transform> _ObjetiveStartWayPoint;
    engine::Ref<engine::GameObject> _WaypointContainer;
    bool _SemaphoreState = true;
    bool _CrashWithCar = false;
    bool _CrashWithWall = false;
    bool InCollision = false;
    float InCollisionTimer = 0.0f;
    bool _inPrevention = false;
    float _inPreventionTimer = 0.0f;
    bool _farCrash = false;
    float _auxVelocityMultiplier = 1.0f;
    float _auxTurnMultiplier = 4.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Vector3 LocalAtCarHeight(const engine::Vector3& world) const;
    bool WaypointAhead() const;
    void Wrecked(float dt);
    void Prevention(float dt);
    void moveTheCar(float dt);
    void RayCastChecks();
    void FowardRaycastCheck();
    // A car this one still overlaps after both were wrecked together: its sensors look past it.
    bool Untangling(const engine::Collider& collider) const;
    void checkFrontWalls();
    void getWaypoint();
    void WheelAlign();
    void TakeNextWaypoint();
    engine::Rigidbody* MakeBody();

    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Transform> _Car;
    engine::Vector3 _initialPosition{0.0f};
    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _lastPos{0.0f};
    bool _farCar = true;
    int _updatePosition = 0;
    bool _collisionWithCar = false;
    bool _firstEnabled = true;
};
