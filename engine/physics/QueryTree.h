#pragma once
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

class btCollisionObject;

namespace engine {

class PhysicsBody;

/// The world's bodies filed for rays and overlap tests, apart from Bullet's broadphase.
///
/// Bullet's broadphase tree is built one insertion at a time and keeps standing bodies among
/// moving ones: a short ray through the city visits some fifty of its nodes. Here the bodies that
/// never move (static, and not placed again since filed) are built into one tree from the top
/// down, and the few that span much of the map (the ground, the world's edges) stand beside it,
/// where they would otherwise widen every node they share. Every other body sits in a small tree
/// of loose bounds refreshed once a step. A query meets every body whose bounds it crosses,
/// whichever part holds it, so answers do not change; only the order bodies are met in does.
class QueryTree {
public:
    QueryTree() = default;
    QueryTree(const QueryTree&) = delete;
    QueryTree& operator=(const QueryTree&) = delete;

    /// A new body, or one whose bounds code has just changed (placed, reshaped, re-added): filed
    /// again at the next `sync`. A static body placed after it was filed moves to the loose tree.
    void touch(PhysicsBody& body);
    /// Forgets `body` (it is being destroyed).
    void remove(PhysicsBody& body);
    /// Brings the parts up to date with Bullet's bounds: files touched bodies, rebuilds the fixed
    /// tree after many arrivals, and once per `stepCount` refreshes the bounds of moving bodies.
    void sync(std::uint64_t stepCount);

    /// A segment as the walk tests it against bounds.
    struct Ray {
        Ray(const btVector3& from, const btVector3& to);
        // The slab test, as Bullet's broadphase answers it (or a hair more generously: a candidate
        // too many only costs its exact test).
        bool crosses(const btDbvtVolume& v) const {
            const btVector3& lo = v.Mins();
            const btVector3& hi = v.Maxs();
            float tmin = ((signs[0] ? hi : lo).x() - from.x()) * inverse.x();
            float tmax = ((signs[0] ? lo : hi).x() - from.x()) * inverse.x();
            const float ymin = ((signs[1] ? hi : lo).y() - from.y()) * inverse.y();
            const float ymax = ((signs[1] ? lo : hi).y() - from.y()) * inverse.y();
            if (tmin > ymax || ymin > tmax) return false;
            tmin = ymin > tmin ? ymin : tmin;
            tmax = ymax < tmax ? ymax : tmax;
            const float zmin = ((signs[2] ? hi : lo).z() - from.z()) * inverse.z();
            const float zmax = ((signs[2] ? lo : hi).z() - from.z()) * inverse.z();
            if (tmin > zmax || zmin > tmax) return false;
            tmin = zmin > tmin ? zmin : tmin;
            tmax = zmax < tmax ? zmax : tmax;
            return tmin <= length && tmax >= 0.0f;
        }
        btVector3 from;
        btVector3 inverse;  // of the unit direction, a large number for a zero component
        bool signs[3];      // which components of the direction are negative
        float length;
    };
    /// Calls `visit(object)` for each body whose bounds `ray` crosses. `visit` may shorten
    /// `ray.length` (a closest-hit query, once it has a hit): nodes beyond the new length are skipped.
    template <class Visit>
    void rayTest(Ray& ray, Visit&& visit) const {
        walk(_fixed.m_root, ray, visit);
        walk(_moving.m_root, ray, visit);
        for (const Wide& w : _wide)
            if (ray.crosses(w.bounds)) visit(w.object);
    }
    /// Calls `visit(object)` for each body whose bounds overlap the box `lo`-`hi`.
    template <class Visit>
    void aabbTest(const btVector3& lo, const btVector3& hi, Visit&& visit) const {
        Visitor<Visit> policy(visit);
        const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
        if (_fixed.m_root) _fixed.collideTV(_fixed.m_root, box, policy);
        if (_moving.m_root) _moving.collideTV(_moving.m_root, box, policy);
        for (const Wide& w : _wide)
            if (Intersect(w.bounds, box)) visit(w.object);
    }

private:
    // Bullet's own tree walk for rays spends most of its time widening each node by a box the
    // ray does not have; this one tests the node as it is.
    // A node's children are tested before they are stacked, so most nodes are stacked never.
    template <class Visit>
    void walk(const btDbvtNode* root, const Ray& ray, Visit& visit) const {
        if (!root || !ray.crosses(root->volume)) return;
        _stack.clear();
        const float fullLength = ray.length;
        const btDbvtNode* node = root;
        for (;;) {
            if (node->isinternal()) {
                const btDbvtNode* first = node->childs[0];
                const btDbvtNode* second = node->childs[1];
                const bool a = ray.crosses(first->volume), b = ray.crosses(second->volume);
                if (a && b) {
                    _stack.push_back(second);
                    node = first;
                    continue;
                }
                if (a || b) {
                    node = a ? first : second;
                    continue;
                }
            } else {
                visit(static_cast<btCollisionObject*>(node->data));
            }
            // A stacked node is tested again only if the ray has been shortened since.
            do {
                if (_stack.empty()) return;
                node = _stack.back();
                _stack.pop_back();
            } while (ray.length != fullLength && !ray.crosses(node->volume));
        }
    }
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& v) : visit(v) {}
        void Process(const btDbvtNode* leaf) override { visit(static_cast<btCollisionObject*>(leaf->data)); }
        Visit& visit;
    };
    enum class Part : std::uint8_t { None, Fixed, Wide, Moving };
    struct Filing {
        PhysicsBody* body = nullptr;
        btDbvtNode* leaf = nullptr;  // in `_fixed` or `_moving`
        Part part = Part::None;
        bool touched = false;
        bool filedOnce = false;  // a later touch of a static body is a move
    };
    struct Wide {
        btCollisionObject* object;
        btDbvtVolume bounds;
    };

    void file(Filing& filing);
    void unfile(Filing& filing);

    std::vector<Filing> _filings;  // by the body's query slot
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _touched;
    std::vector<std::uint32_t> _movers;  // slots of the bodies in `_moving`
    btDbvt _fixed;
    btDbvt _moving;
    std::vector<Wide> _wide;
    int _fixedArrivals = 0;  // fixed bodies inserted since the tree was last built whole
    std::uint64_t _moversSyncedAt = ~std::uint64_t{0};
    mutable std::vector<const btDbvtNode*> _stack;
};

}  // namespace engine
