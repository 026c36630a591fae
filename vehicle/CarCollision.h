#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// A car's crash detection: turns physics contacts into a damage factor between 0 (intact) and 1
/// (wrecked), counts hits on traffic cars and, for the player's car, reports each crash on the bus
/// (`UpdateCrash`: 1 against a traffic car or a race opponent, 0 against anything else).
///
/// A counted contact adds |relative velocity| x 0.05 / the car's strength; race opponents cost no
/// damage. After a counted contact no other counts for `_collisionMaxTimer` seconds, and contacts in
/// slow motion or pause (time scale below 1) are ignored entirely.
class CarCollision : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarCollision>& type);

    /// Damage share of a contact at `relativeSpeed` m/s on a car of `strength`.
    static float DamageOf(float relativeSpeed, float strength);
    /// Whether a contact counts: the car is tipped (pitch or roll beyond 45 degrees), or one contact
    /// normal is no steeper than it is long along the world's z axis (a side or head-on hit, not
    /// the ground under the wheels).
    static bool IsValidContact(float pitchDegrees, float rollDegrees, const engine::Collision& collision);

    /// The body's box collider: the cached one, or the deepest box tagged "Car" on the car or below
    /// it (the first wins a tie), then cached; null when there is none.
    engine::BoxCollider* GetCollider();

    float CollidedFactor() const { return _collidedFactor; }
    void SetCollidedFactor(float factor) { _collidedFactor = factor; }
    float CollisionMaxTimer() const { return _collisionMaxTimer; }
    bool InCollision() const { return _inCollision; }
    void SetInCollision(bool inCollision) { _inCollision = inCollision; }
    float LastCollisionFactor() const { return _lastCollisionFactor; }
    int IaCarsCollided() const { return _iaCarsCollided; }

    float _collidedFactor = 0.0f;
    float _collisionTimer = 0.0f;
    float _collisionMaxTimer = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    bool ValidNow(const engine::Collision& collision) const;
    void ReportCrash(int against);

    engine::Ref<engine::BoxCollider> _collider;
    bool _inCollision = false;
    float _lastCollisionFactor = 0.0f;
    int _iaCarsCollided = 0;
    engine::Ref<engine::GameObject> _lastCollidedObject;
    engine::Ref<CarController> _carController;
};
