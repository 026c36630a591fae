#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class BoxCollider;
class GameObject;
class MeshCollider;
}  // namespace engine
class GlowController;
class ParkZoneCollider;

/// One park slot: sized to the player's car, it makes room between the parked cars in front of and
/// behind it and reports `Parked` while the car's body touches all four corner triggers.
class ParkZone : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ParkZone>& type);

    /// Shows or hides the slot with its first four corner triggers.
    void ActivateColliders(bool active);
    /// Forgets every corner's touch.
    void ResetColliders();
    /// Sizes the slot to a car whose body is a mesh collider (extremes of its turned vertices).
    void SetColliders(const engine::MeshCollider& car);
    /// Sizes the slot to a car whose body is a box collider; the slot then stays hidden.
    void SetColliders(const engine::BoxCollider& car);
    /// Moves the parked car straight ahead and the one straight behind to clear the measured length.
    void setParkCars();

    bool Parked() const { return _parked; }
    float CarLength() const { return _carLength; }
    const std::vector<engine::Ref<ParkZoneCollider>>& Colliders() const { return _colliders; }

protected:
    /// Runs when the slot is first shown: the park phase has begun.
    void Start() override;
    void Update() override;

private:
    /// Drops the slot onto the ground under it.
    void SnapToGround();
    /// Places the marks and the corner triggers for half extents on x and z.
    void PlaceMarks(float minX, float maxX, float minZ, float maxZ);
    /// Moves the first parked car met along `direction` (up to 10 m) to clear the car's length.
    void MakeRoom(const engine::Vector3& direction);

    std::uint32_t _leyer = 0;
    std::vector<engine::Ref<ParkZoneCollider>> _colliders;
    engine::Ref<engine::Transform> _zone;
    engine::Ref<engine::GameObject> _quadOne, _quadTwo, _quadThree, _quadFour;
    engine::Ref<engine::GameObject> _lineTop, _lineBot, _lineLeft, _lineRight;
    bool _expandArea = false;
    bool _parked = false;
    float _carLength = 0.0f;
    engine::Ref<GlowController> _glow;
};
