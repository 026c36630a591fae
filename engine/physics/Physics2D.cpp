/*
 * Answers point, circle and ray queries by testing the colliders one after another. Each query
 * filters by layer mask first, then measures the shape, and boxes are handled in their own
 * unrotated frame. New colliders go to the back with a rising id and removal keeps the order,
 * which is what find's binary search and the oldest-first results rest on.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The range test comes before the shift, as shifting a 32-bit value by 32 or more is undefined. A
// layer outside 0..31 thus matches no mask; layer 3 matches mask 8.
bool inMask(const Collider2D& c, std::uint32_t mask) { return c.layer >= 0 && c.layer < 32 && ((mask >> c.layer) & 1u); }

bool finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The box's frame: point into box-local coordinates.
glm::vec2 toLocal(const Collider2D& c, const glm::vec2& p) {
    // Turns by minus the angle: with a box at 90 degrees, an offset of (0, 1) becomes local (1,
    // 0).
    const float a = glm::radians(c.angleDegrees);
    const float cs = std::cos(a), sn = std::sin(a);
    const glm::vec2 d = p - c.center;
    return {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
}

glm::vec2 toWorldDirection(const Collider2D& c, const glm::vec2& v) {
    const float a = glm::radians(c.angleDegrees);
    const float cs = std::cos(a), sn = std::sin(a);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

float distanceToShape(const Collider2D& c, const glm::vec2& p) {
    if (c.shape == Collider2D::Shape::Circle) return std::max(glm::length(p - c.center) - c.radius, 0.0f);
    const glm::vec2 local = toLocal(c, p);
    // Excess beyond each half size, zero on an axis where the point lies within. Half size (1, 1)
    // and local (4, 5) give (3, 4), a distance of 5; inside the box it is 0.
    const glm::vec2 outside = glm::max(glm::abs(local) - c.halfSize, glm::vec2(0.0f));
    return glm::length(outside);
}

// Ray against the shape; returns distance along the unit direction and the normal.
std::optional<std::pair<float, glm::vec2>> rayShape(const Collider2D& c, const glm::vec2& o, const glm::vec2& d) {
    if (c.shape == Collider2D::Shape::Circle) {
        // Solves t*t + 2*b*t + cc = 0 for the nearer root, which needs a unit d. From (-5, 0)
        // along +x to a unit circle at the origin: b = -5, cc = 24, disc = 1, t = 4.
        const glm::vec2 m = o - c.center;
        const float b = glm::dot(m, d);
        const float cc = glm::dot(m, m) - c.radius * c.radius;
        if (cc <= 0.0f) return std::make_pair(0.0f, glm::vec2(0.0f));
        // The start is outside and heading away, so both roots lie behind it.
        if (b > 0.0f) return std::nullopt;
        const float disc = b * b - cc;
        if (disc < 0.0f) return std::nullopt;
        const float t = -b - std::sqrt(disc);
        return std::make_pair(t, glm::normalize(o + d * t - c.center));
    }
    const glm::vec2 lo = toLocal(c, o);
    // Subtracting two converted points cancels the centre and leaves just the turned direction.
    const glm::vec2 ld = toLocal(c, o + d) - lo;
    float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 2; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the ray either stays between
        // them or misses.
        if (std::abs(ld[i]) < 1e-9f) {
            if (std::abs(lo[i]) > c.halfSize[i]) return std::nullopt;
            continue;
        }
        float t1 = (-c.halfSize[i] - lo[i]) / ld[i];
        float t2 = (c.halfSize[i] - lo[i]) / ld[i];
        // Entering by the low face gives a normal of -1; a swap means the ray enters by the high
        // face, so +1.
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        tMax = std::min(tMax, t2);
        // Also rejects a box behind the start, whose tMax is negative while tMin is at least 0.
        if (tMin > tMax) return std::nullopt;
    }
    glm::vec2 n(0.0f);
    // No axis was chosen when the ray starts inside: distance 0 and a zero normal.
    if (axis >= 0) n[axis] = sign;
    return std::make_pair(tMin, axis >= 0 ? toWorldDirection(c, n) : glm::vec2(0.0f));
}

}  // namespace

std::uint32_t Physics2D::addCircle(const glm::vec2& center, float radius, int layer, std::uint64_t userData) {
    Collider2D c;
    c.id = _nextId++;
    c.shape = Collider2D::Shape::Circle;
    c.center = finite(center) ? center : glm::vec2(0.0f);
    c.radius = std::isfinite(radius) ? std::abs(radius) : 0.0f;
    c.layer = layer;
    c.userData = userData;
    _colliders.push_back(c);
    return c.id;
}

std::uint32_t Physics2D::addBox(const glm::vec2& center, const glm::vec2& halfSize, float angleDegrees, int layer,
                                std::uint64_t userData) {
    Collider2D c;
    c.id = _nextId++;
    c.shape = Collider2D::Shape::Box;
    c.center = finite(center) ? center : glm::vec2(0.0f);
    c.halfSize = finite(halfSize) ? glm::abs(halfSize) : glm::vec2(0.0f);
    c.angleDegrees = std::isfinite(angleDegrees) ? angleDegrees : 0.0f;
    c.layer = layer;
    c.userData = userData;
    _colliders.push_back(c);
    return c.id;
}

void Physics2D::remove(std::uint32_t id) {
    _colliders.erase(std::remove_if(_colliders.begin(), _colliders.end(), [&](const Collider2D& c) { return c.id == id; }),
                     _colliders.end());
}

Collider2D* Physics2D::find(std::uint32_t id) {
    // Needs the ids sorted, so callers must not change the id through the returned pointer.
    auto it = std::lower_bound(_colliders.begin(), _colliders.end(), id,
                               [](const Collider2D& c, std::uint32_t v) { return c.id < v; });
    return it != _colliders.end() && it->id == id ? &*it : nullptr;
}

std::vector<std::uint32_t> Physics2D::overlapPoint(const glm::vec2& point, std::uint32_t layerMask) const {
    return overlapCircle(point, 0.0f, layerMask);
}

std::vector<std::uint32_t> Physics2D::overlapCircle(const glm::vec2& center, float radius, std::uint32_t layerMask) const {
    std::vector<std::uint32_t> out;
    if (!finite(center) || !std::isfinite(radius)) return out;
    for (const Collider2D& c : _colliders)
        if (inMask(c, layerMask) && distanceToShape(c, center) <= std::abs(radius)) out.push_back(c.id);
    return out;
}

std::optional<RaycastHit2D> Physics2D::raycast(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                                               std::uint32_t layerMask) const {
    const float len = glm::length(direction);
    // The negated comparisons also catch NaN, for which a plain `len <= 0` would be false. An
    // infinite maxDistance is accepted.
    if (!finite(origin) || !(len > 0.0f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return std::nullopt;
    const glm::vec2 d = direction / len;
    std::optional<RaycastHit2D> best;
    for (const Collider2D& c : _colliders) {
        if (!inMask(c, layerMask)) continue;
        auto r = rayShape(c, origin, d);
        if (!r || r->first > maxDistance) continue;
        // Strictly nearer, so of two hits at equal distance the older collider wins.
        if (!best || r->first < best->distance) best = RaycastHit2D{c.id, origin + d * r->first, r->second, r->first};
    }
    return best;
}

}  // namespace engine
