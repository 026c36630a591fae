#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/QueryTree.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Touching colliders use the mean of their friction and of their bounciness, as game engines
// do by default (Bullet multiplies, which makes ice on rubber far too slippery).
btScalar meanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar meanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

PhysicsBody* bodyOf(const btCollisionObject* o) { return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr; }

bool queryAccepts(const btCollisionObject* o, std::uint32_t mask, QueryTriggers triggers, const PhysicsBody* ignore) {
    const PhysicsBody* body = bodyOf(o);
    if (!body || body == ignore) return false;
    if (body->isTrigger() && triggers == QueryTriggers::Ignore) return false;
    return ((mask >> body->layer()) & 1u) != 0;
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One body's hit along a ray, before the nearest (or every one) is kept.
struct RayHitCandidate {
    float fraction;
    btVector3 normal;
    const btCollisionObject* object;
    int shapeIndex;
};

// The exact tests of one ray against the bodies the query tree meets along it.
struct ExactRay {
    ExactRay(const btVector3& f, const btVector3& t, std::uint32_t m, QueryTriggers tr, const PhysicsBody* i, bool all)
        : from(f), to(t), mask(m), triggers(tr), ignore(i), keepAll(all) {}
    void visit(btCollisionObject* object) {
        if (!queryAccepts(object, mask, triggers, ignore)) return;
        const btCollisionShape* shape = object->getCollisionShape();
        auto consider = [&](const btCollisionShape* s, const btTransform& t, int index) {
            float f = 0.0f;
            btVector3 n;
            if (!ShapeTests::Ray(s, t, from, to, object, f, n)) return;
            hits.push_back({f, n.normalized(), object, index});
        };
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                consider(compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i), i);
        } else {
            consider(shape, object->getWorldTransform(), 0);
        }
        // One hit per body and shape is enough; for the closest hit keep only the nearest of all,
        // and of two as near the older body, whatever order the bodies were met in.
        if (!keepAll && hits.size() > 1) {
            auto nearer = [](const RayHitCandidate& x, const RayHitCandidate& y) {
                if (x.fraction != y.fraction) return x.fraction < y.fraction;
                const PhysicsBody* a = bodyOf(x.object);
                const PhysicsBody* b = bodyOf(y.object);
                if (a != b) return a && b ? a->id() < b->id() : a != nullptr;
                return x.shapeIndex < y.shapeIndex;
            };
            RayHitCandidate keep = *std::min_element(hits.begin(), hits.end(), nearer);
            hits.assign(1, keep);
        }
    }
    btVector3 from, to;
    std::uint32_t mask;
    QueryTriggers triggers;
    const PhysicsBody* ignore;
    bool keepAll;
    std::vector<RayHitCandidate> hits;
};

// Which pairs Bullet may even consider: the layer matrix, and the rule that two bodies that
// cannot move never meet unless one is a trigger watching a kinematic body.
struct LayerFilter : btOverlapFilterCallback {
    const CollisionMatrix* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = bodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsBody* b = bodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                             (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        if (!matrix->collides(a->layer(), b->layer())) return false;
        // A body without shapes of its own (a rigidbody with no collider on, which Bullet holds as a
        // 1 cm ball) has nothing to tell a trigger: the ball has no collider to name, and a trigger
        // pushes nothing. Left to Bullet, every walking pedestrian's limbs would keep a pair, an
        // algorithm and a manifold with their own capsule and their street corner's box each step.
        // Reshaping a body files it again, so a collider switched on inside a trigger meets it then.
        if ((a->isTrigger() && b->shapes().empty()) || (b->isTrigger() && a->shapes().empty())) return false;
        const bool aMoves = a->type() == BodyType::Dynamic, bMoves = b->type() == BodyType::Dynamic;
        if (aMoves || bMoves) return true;
        if (a->type() == BodyType::Static && b->type() == BodyType::Static) return false;
        return a->isTrigger() || b->isTrigger();
    }
};

struct MaskedClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    MaskedClosestSweep(const btVector3& from, const btVector3& to, std::uint32_t m, QueryTriggers t)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!queryAccepts(object, mask, triggers, nullptr)) return false;
        return std::find(startInside.begin(), startInside.end(), bodyOf(object)) == startInside.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        shapeIndex = r.m_localShapeInfo && r.m_hitCollisionObject->getCollisionShape()->isCompound()
                         ? r.m_localShapeInfo->m_triangleIndex
                         : 0;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    std::uint32_t mask;
    QueryTriggers triggers;
    int shapeIndex = 0;
    std::vector<PhysicsBody*> startInside;  // bodies the swept shape overlaps where it starts
};

struct MaskedOverlap : btCollisionWorld::ContactResultCallback {
    MaskedOverlap(std::uint32_t m, QueryTriggers t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, nullptr);
    }
    btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (pt.getDistance() > 0.0f) return 0;
        for (const btCollisionObjectWrapper* w : {w0, w1})
            if (PhysicsBody* b = bodyOf(w->getCollisionObject()); b && w->getCollisionObject() != probe) found.push_back(b);
        return 0;
    }
    std::uint32_t mask;
    QueryTriggers triggers;
    const btCollisionObject* probe = nullptr;
    std::vector<PhysicsBody*> found;
};

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    QueryTree queries;  // rays and overlaps look here, not in the broadphase

    // Bullet looks for a new body's pairs as it files it, by its bare bounds, and again when its
    // bounds are first refreshed with the contact margin, which every caller does straight after:
    // that second look finds every pair the first would, so the first is left out.
    void add(btRigidBody* body, int group, int mask) {
        broadphase.m_deferedcollide = true;
        world.addRigidBody(body, group, mask);
        broadphase.m_deferedcollide = false;
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    gCalculateCombinedFrictionCallback = &meanFriction;
    gCalculateCombinedRestitutionCallback = &meanRestitution;
    _impl->filter.matrix = &_matrix;
    _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
    _impl->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Same answers for the same inputs: no random solver order, no warm-start surprises between runs.
    _impl->world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // Each step refreshes the bounds of awake bodies only: standing ones (the city's ~1,300 static
    // boxes) keep theirs, and every way code moves or reshapes a body refreshes its bounds itself.
    _impl->world.setForceUpdateAllAabbs(false);
    // A moving body's broadphase bounds reach half its size ahead along its motion: Bullet files a
    // body again, and looks for new pairs right then, only when it leaves those bounds. Without the
    // reach a car left them every step and a walker every other one.
    _impl->broadphase.setVelocityPrediction(1.0f);
}

PhysicsWorld::~PhysicsWorld() {
    // Listeners that drive bodies (cars) hear that their bodies go, so none touches a dead world.
    for (auto& b : _bodies) {
        const std::vector<PhysicsStepListener*> listeners = _listeners;
        for (PhysicsStepListener* l : listeners) l->onBodyDestroyed(b.get());
    }
    for (auto& j : _joints) _impl->world.removeConstraint(j->bulletConstraint());
    _joints.clear();
    for (auto& b : _bodies) _impl->world.removeRigidBody(b->bulletBody());
    _bodies.clear();
}

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() const { return &_impl->world; }

PhysicsBody* PhysicsWorld::createBody(const BodyDesc& desc) {
    std::unique_ptr<PhysicsBody> body(new PhysicsBody(*this, _nextId++, desc));
    PhysicsBody* raw = body.get();
    const int layerBit = static_cast<int>(1u << raw->layer());
    _impl->add(raw->bulletBody(), layerBit, static_cast<int>(_matrix.maskOf(raw->layer())));
    raw->applyMassProperties();  // adding a body resets its gravity to the world's
    // Bullet files a new body with its bare bounds and adds the contact margin only when it
    // refreshes them; a body that never steps awake (a static one) must get the margin here.
    _impl->world.updateSingleAabb(raw->bulletBody());
    _impl->queries.touch(*raw);
    if (raw->type() != BodyType::Static) _movable.push_back(raw);
    _bodies.push_back(std::move(body));
    return raw;
}

void PhysicsWorld::destroyBody(PhysicsBody* body) {
    if (!body) return;
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& b) { return b.get() == body; });
    if (it == _bodies.end()) return;
    for (auto j = _joints.begin(); j != _joints.end();) {
        if ((*j)->bodyA() == body || (*j)->bodyB() == body) {
            _impl->world.removeConstraint((*j)->bulletConstraint());
            j = _joints.erase(j);
        } else {
            ++j;
        }
    }
    _tracker.forget(body);
    const std::vector<PhysicsStepListener*> listeners = _listeners;
    for (PhysicsStepListener* l : listeners) l->onBodyDestroyed(body);
    _impl->world.removeRigidBody(body->bulletBody());
    _impl->queries.remove(*body);
    if (body->type() != BodyType::Static) std::erase(_movable, body);
    _bodies.erase(it);
}

BodyJoint* PhysicsWorld::createFixedJoint(PhysicsBody* a, PhysicsBody* b) {
    if (!a || a == b) return nullptr;
    std::unique_ptr<BodyJoint> joint(new BodyJoint(a, b, _nextJointId++));
    _impl->world.addConstraint(joint->bulletConstraint(), true);  // joined bodies do not collide
    _joints.push_back(std::move(joint));
    return _joints.back().get();
}

void PhysicsWorld::destroyJoint(BodyJoint* joint) {
    auto it = std::find_if(_joints.begin(), _joints.end(), [&](const auto& j) { return j.get() == joint; });
    if (it == _joints.end()) return;
    _impl->world.removeConstraint(joint->bulletConstraint());
    _joints.erase(it);
}

BodyJoint* PhysicsWorld::findJoint(std::uint64_t id) const {
    for (const auto& j : _joints)
        if (j->id() == id) return j.get();
    return nullptr;
}

glm::vec3 PhysicsWorld::gravity() const { return toGlm(_impl->world.getGravity()); }

void PhysicsWorld::setGravity(const glm::vec3& g) {
    if (!finite(g)) return;
    _impl->world.setGravity(toBt(g));
    for (auto& b : _bodies)
        if (b->type() == BodyType::Dynamic) b->applyMassProperties();
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collides) {
    _matrix.setCollides(layerA, layerB, collides);
    // Pairs Bullet already made stay until their proxies are refreshed; re-adding every body is
    // rare (the matrix is set up once) and keeps creation order, hence determinism.
    for (auto& b : _bodies) refilter(*b);
}

void PhysicsWorld::refilter(PhysicsBody& body) {
    btRigidBody* rb = body.bulletBody();
    _impl->world.removeRigidBody(rb);
    body.applyMassProperties();
    _impl->add(rb, static_cast<int>(1u << body.layer()), static_cast<int>(_matrix.maskOf(body.layer())));
    body.applyMassProperties();
    _impl->world.updateSingleAabb(rb);
    _impl->queries.touch(body);
}

void PhysicsWorld::refreshBounds(PhysicsBody& body) {
    _impl->world.updateSingleAabb(body.bulletBody());
    _impl->queries.touch(body);
}

void PhysicsWorld::replaceShape(PhysicsBody& body, std::unique_ptr<BuiltShape> shape) {
    btRigidBody* rb = body.bulletBody();
    _impl->world.removeRigidBody(rb);
    rb->setCollisionShape(shape->root);
    body._built = std::move(shape);
    _impl->add(rb, static_cast<int>(1u << body.layer()), static_cast<int>(_matrix.maskOf(body.layer())));
    body.applyMassProperties();
    _impl->world.updateSingleAabb(rb);
    _impl->queries.touch(body);
}

void PhysicsWorld::addStepListener(PhysicsStepListener* listener) {
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void PhysicsWorld::removeStepListener(PhysicsStepListener* listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (PhysicsBody* b : _movable) b->beginStep(dt);
    // A listener may remove itself while being called; walk a copy.
    const std::vector<PhysicsStepListener*> listeners = _listeners;
    for (PhysicsStepListener* l : listeners)
        if (std::find(_listeners.begin(), _listeners.end(), l) != _listeners.end()) l->onPhysicsStep(dt);
    // Exactly one internal step of dt: the engine's loop owns the fixed-step accumulator.
    _impl->world.stepSimulation(dt, 0, dt);
    _tracker.update(_impl->dispatcher);
    ++_stepCount;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers,
                                                const PhysicsBody* ignore) const {
    const float len = glm::length(direction);
    if (!finite(origin) || !(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return std::nullopt;
    const float distance = std::min(maxDistance, 1e6f);
    const btVector3 from = toBt(origin), to = toBt(origin + direction / len * distance);
    ExactRay cb(from, to, layerMask, triggers, ignore, false);
    _impl->queries.sync(_stepCount);
    QueryTree::Ray ray(from, to);
    const float length = ray.length;
    _impl->queries.rayTest(ray, [&](btCollisionObject* o) {
        cb.visit(o);
        // Nothing beyond the nearest hit can be the answer; a body as near still can (the older
        // body wins a tie), so the ray keeps a hair past it.
        if (cb.hits.empty()) return;
        const float d = cb.hits.front().fraction * length;
        ray.length = std::min(ray.length, d + 1e-4f * std::max(1.0f, d));
    });
    if (cb.hits.empty()) return std::nullopt;
    const RayHitCandidate& best = cb.hits.front();
    RaycastHit hit;
    hit.body = bodyOf(best.object);
    hit.point = toGlm(from.lerp(to, best.fraction));
    hit.normal = toGlm(best.normal);
    hit.distance = best.fraction * distance;
    hit.shapeIndex = best.shapeIndex;
    return hit;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
    const float len = glm::length(direction);
    if (!finite(origin) || !(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return {};
    const float distance = std::min(maxDistance, 1e6f);
    const btVector3 from = toBt(origin), to = toBt(origin + direction / len * distance);
    ExactRay cb(from, to, layerMask, triggers, nullptr, true);
    _impl->queries.sync(_stepCount);
    QueryTree::Ray ray(from, to);
    _impl->queries.rayTest(ray, [&cb](btCollisionObject* o) { cb.visit(o); });
    std::vector<RaycastHit> out;
    for (const RayHitCandidate& c : cb.hits) {
        RaycastHit hit;
        hit.body = bodyOf(c.object);
        hit.point = toGlm(from.lerp(to, c.fraction));
        hit.normal = toGlm(c.normal);
        hit.distance = c.fraction * distance;
        hit.shapeIndex = c.shapeIndex;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.body->id() < b.body->id();
    });
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    const float len = glm::length(direction);
    if (!finite(origin) || !(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f) || !(radius > 0.0f) ||
        !std::isfinite(radius))
        return std::nullopt;
    const float distance = std::min(maxDistance, 1e6f);
    btSphereShape sphere(radius);
    const btVector3 from = toBt(origin), to = toBt(origin + direction / len * distance);
    MaskedClosestSweep cb(from, to, layerMask, triggers);
    // Bullet reports a body the sphere starts inside as a hit at distance 0 (a car probing from
    // within its own box would always see itself): those bodies are left out, as documented.
    cb.startInside = overlap(sphere, origin, glm::quat(1, 0, 0, 0), layerMask, triggers);
    btTransform t0 = btTransform::getIdentity(), t1 = btTransform::getIdentity();
    t0.setOrigin(from);
    t1.setOrigin(to);
    _impl->world.convexSweepTest(&sphere, t0, t1, cb);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.body = bodyOf(cb.m_hitCollisionObject);
    hit.point = toGlm(cb.m_hitPointWorld);
    hit.normal = toGlm(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * distance;
    hit.shapeIndex = cb.shapeIndex;
    return hit;
}

std::vector<PhysicsBody*> PhysicsWorld::overlap(btCollisionShape& shape, const glm::vec3& center,
                                                const glm::quat& rotation, std::uint32_t layerMask,
                                                QueryTriggers triggers) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(toBt(center, glm::normalize(rotation)));
    MaskedOverlap cb(layerMask, triggers);
    cb.probe = &probe;
    // What Bullet's contact test does, with the candidates taken from the query tree.
    btVector3 lo, hi;
    shape.getAabb(probe.getWorldTransform(), lo, hi);
    _impl->queries.sync(_stepCount);
    const float ball = shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? static_cast<btSphereShape&>(shape).getRadius() : -1.0f;
    _impl->queries.aabbTest(lo, hi, [&](btCollisionObject* other) {
        if (!cb.needsCollision(other->getBroadphaseHandle())) return;
        const int meets = ball > 0.0f ? ShapeTests::MeetsSphere(other->getCollisionShape(), other->getWorldTransform(), probe.getWorldTransform().getOrigin(), ball) : -1;
        if (meets < 0) {
            _impl->world.contactPairTest(&probe, other, cb);
        } else if (meets > 0) {
            if (PhysicsBody* b = bodyOf(other)) cb.found.push_back(b);
        }
    });
    std::sort(cb.found.begin(), cb.found.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->id() < b->id(); });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    return cb.found;
}

std::vector<PhysicsBody*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                                      QueryTriggers triggers) const {
    if (!finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    return overlap(sphere, center, glm::quat(1, 0, 0, 0), layerMask, triggers);
}

std::vector<PhysicsBody*> PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                   const glm::quat& rotation, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    if (!finite(center) || !finite(halfExtents)) return {};
    btBoxShape box(toBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    const float q = glm::dot(rotation, rotation);
    return overlap(box, center, std::isfinite(q) && q > 1e-12f ? rotation : glm::quat(1, 0, 0, 0), layerMask, triggers);
}

}  // namespace engine
