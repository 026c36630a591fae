/*
 * Turns Bullet's contact manifolds into Enter, Stay and Exit reports for pairs of shapes. update
 * collects what touches now in a map keyed by body ids and shape indices, compares it with _live
 * from the previous update, writes the results to _pairs and then replaces _live. Both containers
 * hold raw body pointers, so forget has to remove a body that is going away.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {
// Bullet keeps manifold points a little beyond touching; only these count as a contact.
constexpr float kTouchDistance = 0.01f;
}  // namespace

void ContactTracker::update(btDispatcher& dispatcher) {
    std::map<Key, ContactPair> now;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* b0 = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* b1 = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!b0 || !b1 || b0 == b1) continue;
        const bool trigger = b0->isTrigger() || b1->isTrigger();
        bool touching = false;
        for (int p = 0; p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() <= kTouchDistance) touching = true;
        if (!touching) continue;

        // The lower id always becomes a, so the key does not depend on the order Bullet gives:
        // bodies 7 and 3 are stored as 3 and 7 either way. Otherwise a swapped order would read as
        // an Exit and a new Enter.
        const bool swap = b1->id() < b0->id();
        PhysicsBody* a = swap ? b1 : b0;
        PhysicsBody* b = swap ? b0 : b1;
        const btManifoldPoint& first = m->getContactPoint(0);
        // The index names a child only in a compound shape; any other shape counts as shape 0.
        const int index0 = m->getBody0()->getCollisionShape()->isCompound() ? first.m_index0 : 0;
        const int index1 = m->getBody1()->getCollisionShape()->isCompound() ? first.m_index1 : 0;
        const Key key{a->id(), swap ? index1 : index0, b->id(), swap ? index0 : index1};

        // Manifolds with the same key share one entry, and their points add up in it.
        ContactPair& pair = now[key];
        pair.a = a;
        pair.b = b;
        pair.shapeA = std::get<1>(key);
        pair.shapeB = std::get<3>(key);
        pair.trigger = trigger;
        // Trigger pairs report only that they overlap, without points or relative velocity.
        if (trigger) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) continue;
            ContactPairPoint cp;
            // Seen from a: the point lies on b's surface and the normal points from b toward a.
            cp.point = bullet::toGlm(swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            cp.normal = bullet::toGlm(swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            cp.separation = pt.getDistance();
            cp.impulse = pt.getAppliedImpulse();
            pair.points.push_back(cp);
        }
    }

    _pairs.clear();
    std::map<Key, Live> live;
    for (auto& [key, pair] : now) {
        // _live still holds the previous update here; it must not be replaced until the Exit loop
        // below has read it too.
        const bool existed = _live.count(key) != 0;
        pair.phase = existed ? ContactPairPhase::Stay : ContactPairPhase::Enter;
        if (!pair.trigger) {
            // The velocities from before the step: afterwards the solver has already cancelled the
            // approach, and a crash would read as a touch.
            const glm::vec3 at = pair.points.empty() ? pair.a->worldCenterOfMass() : pair.points.front().point;
            auto velocityAt = [&](const PhysicsBody* body) {
                // Linear velocity plus what the spin adds at the contact: turning at 2 rad/s about
                // z, a point 1 unit out along x gains 2 along y.
                return body->velocityBeforeStep() +
                       glm::cross(body->angularVelocityBeforeStep(), at - body->worldCenterOfMass());
            };
            pair.relativeVelocity = velocityAt(pair.a) - velocityAt(pair.b);
        }
        live.emplace(key, Live{pair.a, pair.b, pair.trigger});
        _pairs.push_back(std::move(pair));
    }
    for (const auto& [key, old] : _live) {
        // Keys that were live before and are missing now have ended; their Exit carries no points
        // or velocity.
        if (live.count(key)) continue;
        ContactPair exit;
        exit.phase = ContactPairPhase::Exit;
        exit.a = old.a;
        exit.b = old.b;
        exit.shapeA = std::get<1>(key);
        exit.shapeB = std::get<3>(key);
        exit.trigger = old.trigger;
        _pairs.push_back(std::move(exit));
    }
    _live = std::move(live);
}

void ContactTracker::forget(const PhysicsBody* body) {
    for (auto it = _live.begin(); it != _live.end();) {
        // With its entries gone from _live, the next update reports no Exit for this body.
        if (it->second.a == body || it->second.b == body) it = _live.erase(it);
        else ++it;
    }
    for (ContactPair& p : _pairs) {
        if (p.a == body || p.b == body) {
            // The pair stays in the list with both pointers null, so whoever reads _pairs has to
            // check for that.
            p.a = nullptr;
            p.b = nullptr;
        }
    }
}

void ContactTracker::clear() {
    // Pairs still touching at the next update are reported as Enter again.
    _live.clear();
    _pairs.clear();
}

}  // namespace engine
