/*
 * Drives one traffic car along the city's waypoints and turns it into a physics wreck when it is
 * struck. A driving car has no rigidbody: Update moves its transform, and rays ahead decide
 * whether the current speed, _auxVelocityMultiplier, climbs to _velocityMultiplier or decays to
 * zero. A far car skips the rays and hops along its route once every 16 updates. addRigidbody and
 * setCollision create a body and set InCollision, after which Wrecked replaces the driving code
 * until restartCar drops the body. OnEnable has to run first, because it records the speeds and
 * the start pose.
 */
#include "city/AICarScript.h"

#include <cmath>

#include "city/CityLayers.h"
#include "city/Collisionador.h"
#include "city/TrafficContext.h"
#include "city/TrafficLightsHandler.h"
#include "city/WayPoint.h"
#include "city/WaypointGrid.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

namespace {

const Vector3 kUp(0.0f, 1.0f, 0.0f);

// The collider's object, or null.
engine::GameObject* ObjectOf(const engine::PhysicsHit& hit) {
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

// Where the thing a collider belongs to stands: the object of its rigidbody (a car whose box sits
// on a child), else the traffic car above it, else the collider's own object. Never simply the
// parent: in the city a traffic car's parent is the pool and the player's is "Cars", both at the
// origin, and measuring them there made every car driving away from the origin blind to the car
// in front of it.
Vector3 OwnerPosition(const engine::Collider& collider) {
    if (const engine::Rigidbody* body = collider.attachedRigidbody()) return body->transform()->position();
    if (const AICarScript* traffic = collider.gameObject()->GetComponentInParent<AICarScript>(true))
        return traffic->transform()->position();
    return collider.transform()->position();
}

}  // namespace

// Registers the fields under exactly these strings. Run-time state such as _Car and _rigidBody is
// not registered; Update and MakeBody fill it in.
void AICarScript::Reflect(engine::TypeBuilder<AICarScript>& type) {
    type.Field("TrafficLightsLayer", &AICarScript::TrafficLightsLayer)
        .Field("_WheelF", &AICarScript::_WheelF)
        .Field("_WheelFb", &AICarScript::_WheelFb)
        .Field("_WheelR", &AICarScript::_WheelR)
        .Field("_WheelRb", &AICarScript::_WheelRb)
        .Field("_ObjetiveWayPoint", &AICarScript::_ObjetiveWayPoint)
        .Field("_velocityMultiplier", &AICarScript::_velocityMultiplier)
        .Field("_turnMultiplier", &AICarScript::_turnMultiplier)
        .Field("_collisionador", &AICarScript::_collisionador)
        .Field("_isBillsCar", &AICarScript::_isBillsCar);
}

engine::Transform* AICarScript::objectiveWaypoint() const { return _ObjetiveWayPoint.Get(); }
engine::Rigidbody* AICarScript::rigidBody() const { return _rigidBody.Get(); }

// The setup runs only on the first enable, so later enables keep the original start pose, start
// waypoint and speeds.
void AICarScript::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    // A driving car has no body: keep the template's angular drag for the wrecks and drop the body.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        _angularDrag = body->angularDrag();
        engine::Object::Destroy(body);
    }
    if (!_collisionador.Get()) _collisionador = GetComponent<Collisionador>();
    // The position is stored in local space and the rotation in world space. Reset writes them
    // back through the matching setters, so the pairs must change together.
    _initialPosition = transform()->localPosition();
    _initialRotation = transform()->rotation();
    _ObjetiveStartWayPoint = _ObjetiveWayPoint;
    if (auto* wp = _ObjetiveWayPoint.Get(); wp && wp->parent()) _WaypointContainer = wp->parent()->gameObject();
    // The _aux values are the ones the car drives with now, while _velocityMultiplier stays the
    // target speed.
    _auxVelocityMultiplier = _velocityMultiplier;
    _auxTurnMultiplier = _turnMultiplier;
    _collisionWithCar = false;
    // Without this, the first WheelAlign would measure its distance from a stale position.
    _lastPos = transform()->position();
}

// The point is given the car's own height first, so a node above or below the road does not
// distort the result. In the car's space, positive z is ahead and positive x is to the right. For
// an unscaled car at (0, 2, 0) facing +z, a node at (3, 0, 4) becomes (3, 0, 4), at distance 5.
Vector3 AICarScript::LocalAtCarHeight(const Vector3& world) const {
    return transform()->InverseTransformPoint(Vector3(world.x, transform()->position().y, world.z));
}

bool AICarScript::WaypointAhead() const {
    auto* wp = _ObjetiveWayPoint.Get();
    return wp && LocalAtCarHeight(wp->position()).z > 0.0f;
}

// The states are tested in order: no player car yet, paused or stopped by a wall, wrecked, far,
// then normal driving. The update that first finds the player's car only chooses a waypoint and
// does not move.
void AICarScript::Update() {
    const float dt = engine::Time::deltaTime();
    if (!_Car.Get()) {
        engine::Transform* car = TrafficContext::PlayerCar();
        if (!car) return;
        _Car = car;
        setFarCar(false);
        getWaypoint();
        return;
    }
    // The wall test comes before the wreck branch, so _CrashWithWall holds the car in place until
    // restartCar or Reset clears it.
    if (engine::Time::timeScale() <= 0.1f || _CrashWithWall) return;
    if (InCollision) {
        Wrecked(dt);
        return;
    }
    if (_farCar) {
        ++_updatePosition;
        moveTheCar(dt);
        return;
    }
    // While the car is pulling out of a jam the rays are skipped, since they could mark it as
    // blocked again at once.
    if (!_inPrevention) {
        RayCastChecks();
        checkFrontWalls();
    }
    if (_CrashWithCar) {
        // Braking works per update: from 1.0 the speed falls below 0.1 after 22 updates and is
        // then cut to zero. After more than 2 s of blocked time Prevention looks for a way out.
        _auxVelocityMultiplier *= 0.9f;
        if (_auxVelocityMultiplier < 0.1f) _auxVelocityMultiplier = 0.0f;
        _inPreventionTimer += dt;
        if (_inPreventionTimer > 2.0f) Prevention(dt);
    } else if (_isBillsCar) {
        // moveTheCar sets this car's target from the distance to the player, and it is followed
        // without any ramp.
        _auxVelocityMultiplier = _velocityMultiplier;
    } else if (_auxVelocityMultiplier < _velocityMultiplier) {
        // Zero cannot grow by multiplication, so a stopped car restarts from 0.05. At 1.5% per
        // update it takes about 200 updates to reach 1.0, and the next branch trims any overshoot.
        if (_auxVelocityMultiplier == 0.0f) _auxVelocityMultiplier = 0.05f;
        _auxVelocityMultiplier *= 1.015f;
    } else if (_auxVelocityMultiplier > _velocityMultiplier) {
        _auxVelocityMultiplier = _velocityMultiplier;
    }
    moveTheCar(dt);
}

// A wreck moves freely for its first second, is damped until 3.5 s, and is then judged once. If it
// may not drive on yet, the timer returns to zero and the cycle repeats.
void AICarScript::Wrecked(float dt) {
    InCollisionTimer += dt;
    auto* body = _rigidBody.Get();
    if (InCollisionTimer > 3.5f) {
        // The roll as a signed angle: a car tipped a few degrees to the left (roll 355) is upright.
        float roll = std::fmod(transform()->eulerAngles().z, 360.0f);
        if (roll > 180.0f) roll -= 360.0f;
        if (roll < -180.0f) roll += 360.0f;
        const float distance = _Car.Get() ? glm::distance(transform()->position(), _Car->position()) : 0.0f;
        // A roll of 355 becomes -5 and the car drives on. One lying at 90 degrees stays a wreck
        // until the player is more than 170 away.
        if (distance > 170.0f || std::abs(roll) < 10.0f) restartCar();
        InCollisionTimer = 0.0f;
        if (_inPrevention) {
            _inPrevention = false;
            _inPreventionTimer = 0.0f;
        }
    } else if (InCollisionTimer > 1.0f && body) {
        // Press the wreck to the ground: it slides to a stop and does not fly.
        Vector3 v = body->velocity();
        // Each update removes a tenth of the sideways speed, nearly cancels any rise and speeds up
        // any fall: a vertical speed of 4 becomes 0.004, and -4 becomes -5.
        v.x *= 0.9f;
        v.z *= 0.9f;
        v.y *= v.y > 0.0f ? 0.001f : 1.25f;
        body->SetVelocity(v);
    }
}

// Called on each update while the car has been blocked for more than 2 s. One ray to the front
// right decides whether it waits or pulls out; pulling out clears _CrashWithCar and sets
// _inPrevention, which switches off the ray checks in Update.
void AICarScript::Prevention(float) {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + kUp * 0.5f;
    const Vector3 dir = glm::normalize(t->forward() + t->right() * 0.3f);
    const auto hit = physics->Raycast(origin, dir, 7.0f, TrafficLightsLayer, engine::QueryTriggers::Collide);
    // The fallback for a long wait: after 5 s the block is lifted whatever the ray met. The
    // waypoint must be ahead, because moveTheCar marks the car as blocked again when the node is
    // behind it.
    auto fiveSeconds = [&] {
        if (_inPreventionTimer > 5.0f && WaypointAhead()) {
            _inPrevention = false;
            _inPreventionTimer = 0.0f;
            _CrashWithCar = false;
        }
    };
    engine::GameObject* other = hit ? ObjectOf(*hit) : nullptr;
    if (other && other->CompareTag(CityTags::kAI)) {
        if (t->InverseTransformPoint(other->transform()->position()).x > 0.0f) {
            // A car in a lane to the right: it has right of way, stay put.
            if (_inPrevention) {
                _inPrevention = false;
                _inPreventionTimer = 0.0f;
            } else {
                fiveSeconds();
            }
        } else {
            // The other car is to the left or straight ahead, so this one may go if its waypoint
            // is in front. The timer restarts either way.
            if (WaypointAhead()) {
                _CrashWithCar = false;
                _inPrevention = true;
            }
            _inPreventionTimer = 0.0f;
        }
    } else if (other) {
        if (WaypointAhead()) {
            _CrashWithCar = false;
            _inPrevention = true;
            _inPreventionTimer = 0.0f;
        } else {
            fiveSeconds();
        }
    } else {
        fiveSeconds();
    }
}

// The target stays as it is when there is none, when it has no WayPoint component, or when that
// node offers no successor.
void AICarScript::TakeNextWaypoint() {
    auto* wp = _ObjetiveWayPoint.Get();
    auto* node = wp ? wp->GetComponent<WayPoint>() : nullptr;
    if (!node) return;
    if (engine::Transform* next = node->GetNextWaypoint()) {
        _ObjetiveWayPoint = next;
        if (next->parent()) _WaypointContainer = next->parent()->gameObject();
    }
}

void AICarScript::moveTheCar(float dt) {
    engine::Transform* t = transform();
    if (_farCar) {
        if (_updatePosition >= 16) {
            if (auto* wp = _ObjetiveWayPoint.Get(); wp && !_farCrash) {
                const Vector3 local = LocalAtCarHeight(wp->position());
                const Vector3 target(wp->position().x, t->position().y, wp->position().z);
                t->LookAt(target);
                // One hop stands for 16 updates, which averages 156.25 / 16, about 9.8 units per
                // second, close to a near car at multiplier 1. With dt = 1/60 a hop is 2.6 units.
                t->Translate(Vector3(0.0f, 0.0f, dt * 156.25f));
                if (glm::length(local) < 3.0f && wp->GetComponent<WayPoint>()) {
                    TakeNextWaypoint();
                    if (auto* next = _ObjetiveWayPoint.Get())
                        t->LookAt(Vector3(next->position().x, t->position().y, next->position().z));
                }
            }
            _updatePosition = 0;
            if (auto* physics = engine::PhysicsSystem::Current(); physics && !_farCrash) {
                // The car's own collider may sit on another object, so both that object and this
                // one are left out of the overlap test.
                const engine::GameObject* own = _collisionador.Get() ? _collisionador->gameObject() : gameObject();
                for (engine::Collider* c : physics->OverlapSphere(t->position(), 3.5f)) {
                    engine::GameObject* go = c->gameObject();
                    if (go == own || go == gameObject() || c->isTrigger()) continue;
                    if (!go->CompareTag(CityTags::kAI) && !go->CompareTag(CityTags::kCar)) continue;
                    // Another car within 2 units sideways counts as standing in the same place,
                    // and this one is taken off the road.
                    if (std::abs(t->InverseTransformPoint(go->transform()->position()).x) < 2.0f) {
                        moveAwey();
                        break;
                    }
                }
            }
        }
    } else if (auto* wp = _ObjetiveWayPoint.Get()) {
        const Vector3 local = LocalAtCarHeight(wp->position());
        Vector3 to = wp->position() - t->position();
        to.y = 0.0f;  // the road graph's heights do not tilt the car
        // A zero vector has no direction to look along, so the turn is skipped when the car stands
        // on its node.
        if (glm::length(to) > 1e-4f) {
            // The turn is a fraction of the remaining angle and scales with speed, so a standing
            // car does not rotate. A turn multiplier of 2, dt of 0.02 and speed of 1 close 4% of
            // the angle.
            const float turn = _auxTurnMultiplier * dt * _auxVelocityMultiplier;
            t->SetRotation(engine::Quat::Slerp(t->rotation(), engine::Quat::LookRotation(to), turn));
        }
        t->Translate(Vector3(0.0f, 0.0f, _auxVelocityMultiplier * 10.0f * dt));
        // The distance was measured before this update's move. A node that falls behind while
        // still 4 or more away is treated like a blocked road, so the car brakes instead of
        // circling it.
        if (glm::length(local) < 4.0f) TakeNextWaypoint();
        else if (local.z < 0.0f) _CrashWithCar = true;
        WheelAlign();
    }
    if (_isBillsCar && _Car.Get()) {
        // The bills car flees fast when the player is close and waits when the player is far.
        const float d = glm::distance(t->position(), _Car->position());
        // At 150 the car almost stands still, at 50 the multiplier is 2.5 and at 3 it is 5. The
        // last two formulas meet near 3 at a distance of 5. Update applies the new value on its
        // next run.
        if (d > 100.0f) _velocityMultiplier = 0.01f;
        else if (d > 5.0f) _velocityMultiplier = 3.0f - d / 100.0f;
        else _velocityMultiplier = 8.0f - d;
    }
}

// Casts a long ray to the right, then a short one to the left, each about 17 degrees off the
// heading. The forward check runs only if both miss or the car they met is not in the way. Trigger
// colliders count as hits.
void AICarScript::RayCastChecks() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + kUp * 0.5f;
    const auto a = physics->Raycast(origin, glm::normalize(t->forward() + t->right() * 0.3f), 7.0f, TrafficLightsLayer,
                                    engine::QueryTriggers::Collide);
    if (engine::GameObject* other = a ? ObjectOf(*a) : nullptr) {
        if (!other->CompareTag(CityTags::kAI)) {
            if (auto* crossing = other->GetComponent<TrafficLightsHandler>()) {
                // A red light leaves a moving car moving; a green one releases a waiting car.
                _SemaphoreState = crossing->GetSemaphoreState(*t);
                if (_SemaphoreState) _CrashWithCar = false;
            } else {
                _SemaphoreState = true;
                _CrashWithCar = false;
            }
            return;
        }
        // The test uses the other car's position in this car's space, not the point the ray hit. A
        // car at x = 2, z = 4 blocks the way, while one at x = 6 is left to the forward check.
        const Vector3 p = t->InverseTransformPoint(OwnerPosition(*a->collider));
        if (Untangling(*a->collider)) FowardRaycastCheck();
        else if (p.z > 1.5f && p.x > 0.75f && p.x < 5.5f) _CrashWithCar = true;
        else FowardRaycastCheck();
        return;
    }
    const auto b = physics->Raycast(origin, glm::normalize(t->forward() - t->right() * 0.3f), 3.0f, TrafficLightsLayer,
                                    engine::QueryTriggers::Collide);
    if (engine::GameObject* other = b ? ObjectOf(*b) : nullptr) {
        if (!other->CompareTag(CityTags::kAI)) return;
        // The left zone is a narrow strip almost straight ahead. z can pass 4.2 with a ray only 3
        // long, because it is measured to the other car's position and not to its nearest side.
        const Vector3 p = t->InverseTransformPoint(OwnerPosition(*b->collider));
        if (Untangling(*b->collider)) FowardRaycastCheck();
        else if (p.x > -1.0f && p.x < -0.5f && p.z > 4.2f) _CrashWithCar = true;
        else FowardRaycastCheck();
        return;
    }
    FowardRaycastCheck();
}

// The ray starts 2 units ahead of the car's position and reaches 7 further. It releases the car
// when nothing else is there and blocks it at the first relevant obstacle.
void AICarScript::FowardRaycastCheck() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + kUp * 0.5f + t->forward() * 2.0f;
    const auto hits = physics->RaycastAll(origin, t->forward(), 7.0f, TrafficLightsLayer, engine::QueryTriggers::Collide);
    // The road is clear when the ray meets nothing but this car. Our rays never report a box they
    // start inside, so the car's own body is counted here instead of among the hits; counting only
    // the hits would let a car drive into the one standing in front of it.
    std::size_t others = 0;
    for (const auto& hit : hits) others += ObjectOf(hit) == gameObject() ? 0 : 1;
    if (others + 1 < 2) {
        _SemaphoreState = true;
        _CrashWithCar = false;
        return;
    }
    for (const auto& hit : hits) {
        engine::GameObject* other = ObjectOf(hit);
        if (!other) continue;
        if (other == gameObject()) {
            _SemaphoreState = true;
            _CrashWithCar = false;
            continue;
        }
        // Hits on anything else leave the flags as they were.
        if (!other->CompareTag(CityTags::kAI) && !other->CompareTag(CityTags::kCar) &&
            !other->CompareTag(CityTags::kParkCollider))
            continue;
        if (Untangling(*hit.collider)) continue;
        const Vector3 at = OwnerPosition(*hit.collider);
        // An obstacle counts unless its position is more than 2 units behind this car's. One
        // closer than 2 units stops the car at once instead of letting the speed decay.
        if (t->InverseTransformPoint(at).z > -2.0f) {
            _CrashWithCar = true;
            if (glm::distance(at, t->position()) < 2.0f) _auxVelocityMultiplier = 0.0f;
            break;
        }
    }
}

// Asks the Collisionador whether the other car is excused from blocking. The question is put with
// the traffic car's own object, since the collider may sit on a child. Without a checker nobody is
// excused.
bool AICarScript::Untangling(const engine::Collider& collider) const {
    const Collisionador* checker = _collisionador.Get();
    if (!checker) return false;
    const AICarScript* traffic = collider.gameObject()->GetComponentInParent<AICarScript>(true);
    return checker->Excuses(traffic ? traffic->gameObject() : collider.gameObject());
}

// Unlike the other rays, this one passes neither a layer mask nor a trigger mode. A hit on the
// city sets _CrashWithWall, which stops the car from the next update on; the current update still
// moves it.
void AICarScript::checkFrontWalls() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + kUp * 0.5f + t->forward() * 2.0f;
    for (const auto& hit : physics->RaycastAll(origin, t->forward(), 7.0f)) {
        engine::GameObject* other = ObjectOf(hit);
        if (!other || other == gameObject()) continue;
        if (other->CompareTag(CityTags::kCity)) {
            _CrashWithWall = true;
            return;
        }
    }
}

void AICarScript::getWaypoint() {
    engine::Transform* car = _Car.Get();
    if (!car) return;
    // Only nodes nearer than 100 m can win, so the walk reads the waypoint grid's cells around the
    // player's car (in the scene index's order, as a walk over every waypoint would meet them), not
    // all the city's nodes.
    const Vector3 carPosition = car->position();
    // best is both the search radius and the distance to beat. If no node qualifies, the current
    // target is kept.
    float best = 100.0f;
    for (WayPoint* node : WaypointGrid::Near(carPosition, best)) {
        const Vector3 p = node->transform()->position();
        const float d = glm::distance(p, carPosition);
        if (d >= best) continue;
        const Vector3 local = transform()->InverseTransformPoint(p);
        // Distance is measured from the player's car but direction from this one. The node must be
        // ahead and no more than 45 degrees to the right: local (5, 0, 3) is refused, (-5, 0, 3)
        // accepted.
        if (local.z > 0.0f && local.x < local.z) {
            _ObjetiveWayPoint = node->transform();
            if (node->transform()->parent()) _WaypointContainer = node->transform()->parent()->gameObject();
            best = d;
            // The first accepted node nearer than 40 ends the walk, so the result depends on the
            // order of the nodes and need not be the nearest.
            if (d < 40.0f) break;
        }
    }
}

// Turns the wheels by the distance moved since the last call, at 90 degrees per unit, so 4 units
// make a full turn. Wheels that are not set are skipped.
void AICarScript::WheelAlign() {
    const Vector3 pos = transform()->position();
    const float degrees = glm::distance(pos, _lastPos) * 360.0f * 0.25f;
    _lastPos = pos;
    for (auto* wheel : {_WheelF.Get(), _WheelFb.Get(), _WheelR.Get(), _WheelRb.Get()})
        if (wheel) wheel->Rotate(Vector3(degrees, 0.0f, 0.0f));
}

// A null target clears the waypoint but keeps the container and the heading.
void AICarScript::setWayPoint(engine::Transform* pObjectiveWaypoint) {
    _ObjetiveWayPoint = pObjectiveWaypoint;
    if (!pObjectiveWaypoint) return;
    if (pObjectiveWaypoint->parent()) _WaypointContainer = pObjectiveWaypoint->parent()->gameObject();
    transform()->LookAt(pObjectiveWaypoint->position());
}

// Turns a wreck back into a driving car where it came to rest. Clearing _rigidBody at once lets a
// later hit create a new body, and resetting _lastPos keeps the wheels from spinning for the
// distance the wreck slid. The speed is still zero after the hit and builds up again in Update.
void AICarScript::restartCar() {
    if (auto* body = _rigidBody.Get()) engine::Object::Destroy(body);
    _rigidBody = nullptr;
    InCollision = false;
    InCollisionTimer = 0.0f;
    _inPrevention = false;
    _CrashWithCar = false;
    _CrashWithWall = false;
    _farCrash = false;
    _lastPos = transform()->position();
}

// Drops the car 100 below the origin's level at a random spot. _farCrash then stops its hops and
// overlap tests until restartCar clears it.
void AICarScript::moveAwey() {
    auto& rng = engine::Random::Global();
    const float x = static_cast<float>(rng.Range(-500, 500));
    const float z = static_cast<float>(rng.Range(-500, 500));
    transform()->SetPosition(Vector3(x, -100.0f, z));
    _farCrash = true;
}

// The Collisionador is told as well, so both always agree on whether the car is far.
void AICarScript::setFarCar(bool far) {
    _farCar = far;
    if (auto* c = _collisionador.Get()) c->isFarCar(far);
}

// Both ways of becoming a wreck create their body here, with the angular drag that OnEnable saved
// from the template.
engine::Rigidbody* AICarScript::MakeBody() {
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetMass(900.0f);
    body->SetAngularDrag(_angularDrag);
    body->SetInterpolation(true);
    _rigidBody = body;
    return body;
}

// Makes a wreck without pushing it. The existing-body check keeps a second rigidbody from being
// added.
void AICarScript::addRigidbody() {
    if (_isBillsCar || _rigidBody.Get()) return;
    MakeBody();
    _auxVelocityMultiplier = 0.0f;
    InCollision = true;
}

// The blast is centred on the car itself, not on the point passed in. Far cars and existing wrecks
// ignore the call, so a wreck is not pushed again through here.
void AICarScript::setCollision(const Vector3&, float pForce) {
    if (_isBillsCar || _farCar || InCollision) return;
    engine::Rigidbody* body = _rigidBody.Get() ? _rigidBody.Get() : MakeBody();
    body->AddExplosionForce(pForce, transform()->position(), 1.5f);
    InCollision = true;
    _auxVelocityMultiplier = 0.0f;
}

// Reading clears the flag, so each recorded hit is reported to one caller only.
bool AICarScript::hasCollided() {
    const bool hit = _collisionWithCar;
    _collisionWithCar = false;
    return hit;
}

// Starting at 1.0 skips the free first second: Wrecked damps the body from its next update and
// judges the car about 2.5 s later.
void AICarScript::setInCollisionTimer() {
    InCollisionTimer = 1.0f;
    InCollision = true;
}

void AICarScript::Reset() {
    engine::Transform* t = transform();
    t->SetLocalPosition(_initialPosition);
    t->SetRotation(_initialRotation);
    _ObjetiveWayPoint = _ObjetiveStartWayPoint;
    // The rotation is restored first because Translate moves along the car's own heading. The
    // random shift spreads cars out, and one that passes its node is pulled back: with the node 4
    // ahead and a shift of 8, z is -4, and moving back 5 leaves it 1 ahead.
    t->Translate(Vector3(0.0f, 0.0f, engine::Random::Global().Range(-5.5f, 10.0f)));
    if (auto* wp = _ObjetiveWayPoint.Get()) {
        const float z = LocalAtCarHeight(wp->position()).z;
        if (z > 90.0f) t->Translate(Vector3(0.0f, 0.0f, -10.0f));
        else if (z < 0.0f) t->Translate(Vector3(0.0f, 0.0f, -5.0f));
    }
    _CrashWithWall = false;
    InCollisionTimer = 0.0f;
}

// Makes the first child of the current route container the target. Without a container or children
// the target is unchanged.
void AICarScript::GetWayPoints() {
    auto* route = _WaypointContainer.Get();
    if (!route) return;
    for (int i = 0; i < route->transform()->childCount(); ++i) {
        engine::Transform* child = route->transform()->GetChild(i);
        if (child != route->transform()) {
            _ObjetiveWayPoint = child;
            return;
        }
    }
}

void AICarScript::OnCollisionEnter(const engine::Collision& collision) {
    if (_isBillsCar || !collision.gameObject || !collision.gameObject->CompareTag(CityTags::kCar)) return;
    auto* body = _rigidBody.Get();
    if (!body) return;  // only the wreck body takes the blow; a driving car records nothing
    // Falls back to the car's own position when the collision reports no contact point.
    const Vector3 at = collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    // The push grows with the impact speed: a relative speed of 10 gives a force of 30000 within a
    // radius of 7. The flag set afterwards is what hasCollided returns.
    body->AddExplosionForce(glm::length(collision.relativeVelocity) * 3000.0f, at, 7.0f);
    _collisionWithCar = true;
}
