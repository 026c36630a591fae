#include "engine/physics/QueryTree.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// A body wider than this across the ground (the map's ground, its edge walls) stands beside the
// fixed tree: a city block is 80 m, and one such body would widen every node above it.
constexpr float kWideExtent = 200.0f;
// Moving bodies are filed with this much room, so a walker is refiled about every fifteen steps
// and a car every few, not each step.
constexpr float kMovingMargin = 0.5f;
// Rebuilding the fixed tree whole costs about what filing its bodies did; it pays once arrivals
// since the last build reach a quarter of the tree (a scene's load, a new district).
constexpr int kMinArrivalsToRebuild = 64;
// Leaves per node below which the rebuild pairs bodies exhaustively (Bullet's own default is 128,
// which leaves loose nodes at the bottom for a city of small props).
constexpr int kBottomUpLeaves = 8;

bool boundsOf(const PhysicsBody& body, btDbvtVolume& out) {
    const btBroadphaseProxy* proxy = body.bulletBody()->getBroadphaseHandle();
    if (!proxy) return false;
    out = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    return true;
}

bool wide(const btDbvtVolume& v) {
    const btVector3 size = v.Maxs() - v.Mins();
    return size.x() > kWideExtent || size.z() > kWideExtent;
}

}  // namespace

QueryTree::Ray::Ray(const btVector3& f, const btVector3& to) : from(f) {
    const btVector3 dir = (to - from).normalized();
    for (int k = 0; k < 3; ++k) {
        inverse[k] = dir[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[k];
        signs[k] = inverse[k] < 0.0f;
    }
    length = dir.dot(to - from);
}

void QueryTree::touch(PhysicsBody& body) {
    if (body._querySlot == PhysicsBody::kNoQuerySlot) {
        std::uint32_t slot;
        if (!_freeSlots.empty()) {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(_filings.size());
            _filings.emplace_back();
        }
        _filings[slot] = Filing{};
        _filings[slot].body = &body;
        body._querySlot = slot;
    }
    Filing& f = _filings[body._querySlot];
    if (!f.touched) {
        f.touched = true;
        _touched.push_back(body._querySlot);
    }
}

void QueryTree::remove(PhysicsBody& body) {
    const std::uint32_t slot = body._querySlot;
    if (slot == PhysicsBody::kNoQuerySlot) return;
    unfile(_filings[slot]);
    // A stale entry in `_touched` finds the slot untouched (or touched again by its next body).
    _filings[slot] = Filing{};
    _freeSlots.push_back(slot);
    body._querySlot = PhysicsBody::kNoQuerySlot;
}

void QueryTree::unfile(Filing& f) {
    switch (f.part) {
        case Part::Fixed: _fixed.remove(f.leaf); break;
        case Part::Moving: {
            _moving.remove(f.leaf);
            auto it = std::find(_movers.begin(), _movers.end(), f.body->_querySlot);
            if (it != _movers.end()) {
                *it = _movers.back();
                _movers.pop_back();
            }
            break;
        }
        case Part::Wide: {
            btCollisionObject* object = f.body->bulletBody();
            std::erase_if(_wide, [object](const Wide& w) { return w.object == object; });
            break;
        }
        case Part::None: break;
    }
    f.leaf = nullptr;
    f.part = Part::None;
}

void QueryTree::file(Filing& f) {
    btDbvtVolume bounds;
    // Not in the world just now, or without shapes: Bullet holds a body with no collider as a 1 cm
    // ball, which no ray or overlap should meet (a walking pedestrian's limbs are such bodies).
    if (!boundsOf(*f.body, bounds) || f.body->shapes().empty()) {
        unfile(f);
        return;
    }
    // A static body stands for good only as first filed: one that code places again is moving.
    const bool standing = f.body->type() == BodyType::Static && !f.filedOnce;
    const Part wanted = standing ? (wide(bounds) ? Part::Wide : Part::Fixed) : Part::Moving;
    if (f.part != wanted) unfile(f);
    f.filedOnce = true;
    btCollisionObject* object = f.body->bulletBody();
    switch (wanted) {
        case Part::Fixed:
            f.leaf = _fixed.insert(bounds, object);
            ++_fixedArrivals;
            break;
        case Part::Wide: _wide.push_back({object, bounds}); break;
        case Part::Moving:
            if (f.leaf) {
                _moving.update(f.leaf, bounds, kMovingMargin);
            } else {
                bounds.Expand(btVector3(kMovingMargin, kMovingMargin, kMovingMargin));
                f.leaf = _moving.insert(bounds, object);
                _movers.push_back(f.body->_querySlot);
            }
            break;
        case Part::None: break;
    }
    f.part = wanted;
}

void QueryTree::sync(std::uint64_t stepCount) {
    for (std::uint32_t slot : _touched) {
        Filing& f = _filings[slot];
        if (!f.touched) continue;
        f.touched = false;
        file(f);
    }
    _touched.clear();
    if (_fixedArrivals >= kMinArrivalsToRebuild && _fixedArrivals * 4 >= _fixed.m_leaves) {
        _fixed.optimizeTopDown(kBottomUpLeaves);  // keeps the leaves, so filings stay valid
        _fixedArrivals = 0;
    }
    if (stepCount == _moversSyncedAt) return;
    _moversSyncedAt = stepCount;
    for (std::uint32_t slot : _movers) {
        Filing& f = _filings[slot];
        btDbvtVolume bounds;
        if (boundsOf(*f.body, bounds)) _moving.update(f.leaf, bounds, kMovingMargin);
    }
}

}  // namespace engine
