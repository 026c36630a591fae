/*
 * Answers ray and sphere-overlap questions about one Bullet shape at a given pose, without
 * querying a whole world. Both methods switch on the shape type and solve simple shapes by
 * formula, in the shape's own frame where that helps. For other types they part ways: Ray falls
 * back on Bullet's single-object ray test, while MeetsSphere returns -1 to leave the question
 * undecided.
 */
#include "engine/physics/ShapeTests.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

// Bullet's default ray test against convex shapes is an approximation that misses large boxes
// (a 4 km ground slab) entirely; the GJK cast is exact.
constexpr unsigned kExactRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

}  // namespace

bool ShapeTests::Ray(const btCollisionShape* shape, const btTransform& t, const btVector3& from, const btVector3& to,
                     btCollisionObject* object, float& fraction, btVector3& normal) {
    const btVector3 a = t.invXform(from);
    // A rigid transform leaves the fraction along the ray unchanged, so only the normal has to be
    // turned back to world space.
    const btVector3 d = t.invXform(to) - a;  // local ray, fraction 0..1
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        // Narrows the stretch of ray that lies inside all three slabs. With half extent 1 and a
        // ray along the x axis from -5 to 5, t0 is 0.4 and t1 is 0.6, so the fraction is 0.4 and
        // the normal (-1, 0, 0).
        float enter = 0.0f, leave = 1.0f;
        int axis = -1;
        float sign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: there is no crossing to divide for, so the start
            // point alone decides.
            if (std::abs(d[i]) < 1e-12f) {
                if (a[i] < -h[i] || a[i] > h[i]) return false;
                continue;
            }
            float t0 = (-h[i] - a[i]) / d[i], t1 = (h[i] - a[i]) / d[i];
            float s = -1.0f;
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1.0f;
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
                sign = s;
            }
            leave = std::min(leave, t1);
            if (enter > leave) return false;
        }
        if (axis < 0) return false;  // the ray starts inside: not a hit, as for every engine ray
        btVector3 n(0, 0, 0);
        n[axis] = sign;
        fraction = enter;
        normal = t.getBasis() * n;
        return true;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const float r = static_cast<const btSphereShape*>(shape)->getRadius();
        const float dd = d.dot(d);
        const float b = a.dot(d);
        const float c = a.dot(a) - r * r;
        if (c <= 0.0f || b > 0.0f || dd <= 0.0f) return false;  // inside, or heading away
        // b is half the usual linear term, hence no factor 4. For radius 1 and a ray from x = -5
        // to 5, dd is 100, b -50, c 24 and disc 100, so f is 0.4.
        const float disc = b * b - dd * c;
        if (disc < 0.0f) return false;
        const float f = (-b - std::sqrt(disc)) / dd;
        if (f < 0.0f || f > 1.0f) return false;
        fraction = f;
        normal = t.getBasis() * (a + d * f).normalized();
        return true;
    }
    default: {
        // Bullet takes world-space ends here, so from and to are used as given. The object must
        // not be null: the callback records it, and hasHit() tests that pointer.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_flags |= kExactRays;
        btTransform rf = btTransform::getIdentity(), rt = btTransform::getIdentity();
        rf.setOrigin(from);
        rt.setOrigin(to);
        btCollisionWorld::rayTestSingle(rf, rt, object, shape, t, cb);
        if (!cb.hasHit()) return false;
        fraction = cb.m_closestHitFraction;
        normal = cb.m_hitNormalWorld;
        return true;
    }
    }
}


// Boxes and balls are answered as Bullet's own pair tests answer them (a box's edges rounded by its
// margin), capsules exactly.
int ShapeTests::MeetsSphere(const btCollisionShape* shape, const btTransform& t, const btVector3& centre, float radius) {
    // 1 means they meet, touching included, 0 means they do not, and -1 means undecided.
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const auto* box = static_cast<const btBoxShape*>(shape);
        const btVector3 p = t.invXform(centre);
        const btVector3& h = box->getHalfExtentsWithoutMargin();
        const btVector3 closest(btClamped(p.x(), -h.x(), h.x()), btClamped(p.y(), -h.y(), h.y()),
                                btClamped(p.z(), -h.z(), h.z()));
        const float reach = radius + box->getMargin();
        return (p - closest).length2() <= reach * reach ? 1 : 0;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const float reach = radius + static_cast<const btSphereShape*>(shape)->getRadius();
        return (t.getOrigin() - centre).length2() <= reach * reach ? 1 : 0;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        btVector3 p = t.invXform(centre);
        const int up = capsule->getUpAxis();
        // Leaves the offset from the nearest point of the capsule's inner segment: with half
        // height 1, 3 along the axis becomes 2 and 0.5 becomes 0.
        p[up] -= btClamped(p[up], -capsule->getHalfHeight(), capsule->getHalfHeight());
        const float reach = radius + capsule->getRadius();
        return p.length2() <= reach * reach ? 1 : 0;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        int meets = 0;
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const int child = MeetsSphere(compound->getChildShape(i), t * compound->getChildTransform(i), centre, radius);
            // An undecided child overrides hits found earlier, so the loop cannot stop at the
            // first 1.
            if (child < 0) return -1;
            meets |= child;
        }
        return meets;
    }
    default:
        return -1;
    }
}

}  // namespace engine
