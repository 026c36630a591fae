/*
 * Fits a park slot to the player's car, clears space before and behind it, and watches whether the
 * corners are covered. Each SetColliders overload first drops the slot to the ground, then
 * measures the car, places the marks and calls setParkCars. The measured length is kept in
 * _carLength, which MakeRoom reads, so it must be set before the parked cars are moved. Update
 * then combines the corner triggers into the parked result every frame.
 */
#include "missions/ParkZone.h"

#include <algorithm>

#include "city/CardinalPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "missions/GlowController.h"
#include "missions/ParkZoneCollider.h"

namespace {

constexpr float kRayLift = 0.5f;      // rays start this far above the slot, clear of the ground
constexpr float kRayLength = 10.0f;   // how far the ground and the parked cars are looked for
constexpr float kParkedGap = 2.0f;    // room left beyond half the car's length, each way
constexpr float kExpand = 0.7f;       // the widened slot's half extents, as a share of the box
constexpr float kNormal = 0.5f;

void PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Vector3& local) {
    if (object) object->transform()->SetLocalPosition(local);
}

}  // namespace

void ParkZone::Reflect(engine::TypeBuilder<ParkZone>& type) {
    type.Field("_leyer", &ParkZone::_leyer)
        .Field("_colliders", &ParkZone::_colliders)
        .Field("_zone", &ParkZone::_zone)
        .Field("_quadOne", &ParkZone::_quadOne)
        .Field("_quadTwo", &ParkZone::_quadTwo)
        .Field("_quadThree", &ParkZone::_quadThree)
        .Field("_quadFour", &ParkZone::_quadFour)
        .Field("_lineTop", &ParkZone::_lineTop)
        .Field("_lineBot", &ParkZone::_lineBot)
        .Field("_lineLeft", &ParkZone::_lineLeft)
        .Field("_lineRight", &ParkZone::_lineRight)
        .Field("_expandArea", &ParkZone::_expandArea)
        .Field("_glow", &ParkZone::_glow);
}

void ParkZone::Start() {
    _parked = false;
    // The guidance arrow aims at the slot from the park phase on.
    if (CardinalPoints* compass = CardinalPoints::Instance()) compass->SetPositionOfPark(transform());
}

void ParkZone::Update() {
    // An empty corner list or a missing corner counts as not parked.
    bool all = !_colliders.empty();
    for (const auto& corner : _colliders) all = all && corner && corner->Collided();
    _parked = all;
}

void ParkZone::ActivateColliders(bool active) {
    gameObject()->SetActive(active);
    for (std::size_t i = 0; i < _colliders.size() && i < 4; ++i)
        if (_colliders[i]) _colliders[i]->gameObject()->SetActive(active);
}

// Clears the corners only; the parked result follows at the next Update.
void ParkZone::ResetColliders() {
    for (const auto& corner : _colliders)
        if (corner) corner->SetCollided(false);
}

void ParkZone::SnapToGround() {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    const engine::Vector3 at = transform()->position();
    // The ray starts 0.5 above the slot and is 10 long, so it finds ground down to 9.5 below.
    // Without a hit the slot stays where it is.
    const auto hit = physics->Raycast(at + engine::Vector3(0.0f, kRayLift, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f), kRayLength);
    if (hit) transform()->SetPosition({at.x, hit->point.y, at.z});
}

void ParkZone::PlaceMarks(float minX, float maxX, float minZ, float maxZ) {
    // The order is fixed: far left, far right, near left, near right, with z as the far axis. The
    // corner triggers take it by index, but the quads do not follow their numbering: _quadTwo gets
    // the first corner and _quadOne the second.
    const engine::Vector3 corners[4] = {{minX, 0, maxZ}, {maxX, 0, maxZ}, {minX, 0, minZ}, {maxX, 0, minZ}};
    for (std::size_t i = 0; i < _colliders.size() && i < 4; ++i)
        if (_colliders[i]) _colliders[i]->transform()->SetLocalPosition(corners[i]);
    PlaceAt(_lineTop, {0, 0, maxZ});
    PlaceAt(_lineBot, {0, 0, minZ});
    PlaceAt(_lineLeft, {minX, 0, 0});
    PlaceAt(_lineRight, {maxX, 0, 0});
    PlaceAt(_quadTwo, corners[0]);
    PlaceAt(_quadOne, corners[1]);
    PlaceAt(_quadThree, corners[2]);
    PlaceAt(_quadFour, corners[3]);
}

void ParkZone::SetColliders(const engine::MeshCollider& car) {
    SnapToGround();
    // The extremes start from the origin, so a mesh lying wholly ahead of it still reaches back to 0.
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    // Without a mesh the extents stay 0, so the length is 0 and the marks all fall on the slot's
    // origin.
    if (const auto& mesh = car.mesh()) {
        const engine::Quaternion turn = car.transform()->rotation();
        for (const glm::vec3& vertex : mesh->vertices) {
            const engine::Vector3 v = turn * vertex;
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minZ = std::min(minZ, v.z);
            maxZ = std::max(maxZ, v.z);
        }
    }
    _carLength = maxZ - minZ;
    PlaceMarks(minX, maxX, minZ, maxZ);
    if (_zone) {
        // The extents may be uneven, so the zone is centred between them: z from -1.8 to 2.4 gives
        // a centre of 0.3 and a length of 4.2.
        _zone->SetLocalPosition({(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f});
        _zone->SetLocalScale({maxX - minX, 1.0f, maxZ - minZ});
    }
    setParkCars();
}

void ParkZone::SetColliders(const engine::BoxCollider& car) {
    SnapToGround();
    const engine::Vector3 size = car.size();
    _carLength = size.z;
    // A share of 0.5 reaches exactly to the box's edges. For a car 4 long that is 2 each way,
    // while the widened share gives 2.8, a slot 5.6 long.
    const float share = _expandArea ? kExpand : kNormal;
    const float hz = share * size.z;
    const float hx = share * size.x;
    if (_expandArea) {
        // Wider corners too: each grows by the widened half length in every axis.
        for (const auto& corner : _colliders)
            if (corner) corner->transform()->SetLocalScale(corner->transform()->localScale() * (kExpand * size.z));
    }
    const engine::Vector3 corners[4] = {{-hx, 0, hz}, {hx, 0, hz}, {-hx, 0, -hz}, {hx, 0, -hz}};
    for (std::size_t i = 0; i < _colliders.size() && i < 4; ++i)
        if (_colliders[i]) _colliders[i]->transform()->SetLocalPosition(corners[i]);
    // _lineTop stands for the whole set of marks: without it none of the lines or quads are moved.
    if (_lineTop) {
        PlaceAt(_lineTop, {0, 0, hz});
        PlaceAt(_lineBot, {0, 0, -hz});
        PlaceAt(_lineLeft, {-hx, 0, 0});
        PlaceAt(_lineRight, {hx, 0, 0});
        PlaceAt(_quadTwo, corners[0]);
        PlaceAt(_quadOne, corners[1]);
        PlaceAt(_quadThree, corners[2]);
        PlaceAt(_quadFour, corners[3]);
    }
    if (_zone) {
        // Keeps the zone's own height; only x and z are centred.
        _zone->SetLocalPosition({0.0f, _zone->localPosition().y, 0.0f});
        _zone->SetLocalScale({2.0f * hx, 1.0f, 2.0f * hz});
    }
    setParkCars();
    // Old touches are dropped before the slot is hidden, so they do not count when it is shown
    // again.
    ResetColliders();
    ActivateColliders(false);
}

void ParkZone::setParkCars() {
    const engine::Vector3 forward = transform()->forward();
    MakeRoom(forward);
    MakeRoom(-forward);
}

void ParkZone::MakeRoom(const engine::Vector3& direction) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    // An empty layer mask leaves the parked cars where they are.
    if (!physics || _leyer == 0) return;
    const engine::Vector3 at = transform()->position();
    const auto hit = physics->Raycast(at + engine::Vector3(0.0f, kRayLift, 0.0f), direction, kRayLength, _leyer);
    if (!hit || !hit->collider) return;
    engine::GameObject* parked = hit->collider->gameObject();
    float depth = 0.0f;
    // Only a box collider gives a depth; for another shape the parked car counts as 0 long and
    // just the player's half length and the gap remain.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(hit->collider))
        depth = box->size().z * parked->transform()->localScale().z;
    // Distance between the two centres: with both cars 4 long it is 2 + 2 + 2 = 6.
    const float away = depth * 0.5f + _carLength * 0.5f + kParkedGap;
    const engine::Vector3 to = at + direction * away;
    const engine::Vector3 from = parked->transform()->position();
    // The position is set, not pushed outwards, so a car found farther away is drawn in to the
    // same distance. Its height is kept.
    parked->transform()->SetPosition({to.x, from.y, to.z});
}
