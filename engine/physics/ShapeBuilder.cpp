/*
 * Converts a body's list of shape descriptions into Bullet collision shapes and does geometry on
 * the descriptions themselves. centroid weighs them by volume to find a centre of mass; build
 * takes such a centre, creates a Bullet object per usable shape, shifts it so the centre becomes
 * the origin, and returns the lot with its ownership in one BuiltShape. closestPoint does not use
 * Bullet and works in the unshifted body frame, so its points differ from the built shape's by
 * centerOfMass. Both build and closestPoint check mesh indices before reading a vertex through
 * them.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

constexpr float kMinExtent = 1e-4f;

// Returns null for a mesh, which build handles before calling this. Sizes are taken as absolute
// values and raised to at least kMinExtent, so zero or negative dimensions still give a solid
// shape.
std::unique_ptr<btCollisionShape> makeConvex(const ShapeDesc& s) {
    switch (s.type) {
    case ShapeType::Box:
        return std::make_unique<btBoxShape>(bullet::toBt(glm::max(glm::abs(s.halfExtents), glm::vec3(kMinExtent))));
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(std::max(std::abs(s.radius), kMinExtent));
    case ShapeType::Capsule: {
        // The description's height includes both caps while Bullet wants only the part between
        // them: radius 0.5 and height 2 give a cylinder of 1.
        const float r = std::max(std::abs(s.radius), kMinExtent);
        // A capsule shorter than its two caps degenerates into a sphere, as game engines treat it.
        const float cylinder = std::max(std::abs(s.height) - 2.0f * r, 0.0f);
        switch (s.direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    case ShapeType::Mesh: break;
    }
    return nullptr;
}

float volumeOf(const ShapeDesc& s) {
    switch (s.type) {
    case ShapeType::Box: return 8.0f * std::abs(s.halfExtents.x * s.halfExtents.y * s.halfExtents.z);
    case ShapeType::Sphere: return 4.18879f * std::pow(std::abs(s.radius), 3.0f);
    case ShapeType::Capsule: {
        const float r = std::abs(s.radius);
        const float cyl = std::max(std::abs(s.height) - 2.0f * r, 0.0f);
        // Sphere plus cylinder, 4.18879 being 4/3 pi: radius 0.5 and height 2 give 0.5236 + 0.7854
        // = 1.309.
        return 4.18879f * r * r * r + 3.14159f * r * r * cyl;
    }
    case ShapeType::Mesh: return 0.0f;
    }
    return 0.0f;
}

glm::vec3 closestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule reduced to a sphere passes two equal ends; t is then 0 instead of 0 / 0.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Closest point on triangle abc to p (the region test of Ericson's Real-Time Collision Detection).
glm::vec3 closestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    // Projections of p onto ab and ac, measured from a here and from b and c below. Corners and
    // edges are ruled out one by one, so the last lines may assume that p projects inside the
    // face.
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the unscaled weights of the corners. For a (0, 0, 0), b (1, 0, 0), c (0,
    // 1, 0) and p (0.25, 0.25, 1) they are 0.5, 0.25 and 0.25, giving (0.25, 0.25, 0).
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

ShapeDesc ShapeDesc::Box(const glm::vec3& halfExtents, const glm::vec3& center) {
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.halfExtents = halfExtents;
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Sphere(float radius, const glm::vec3& center) {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height, int direction, const glm::vec3& center) {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Mesh(std::shared_ptr<const TriangleMesh> mesh) {
    ShapeDesc s;
    s.type = ShapeType::Mesh;
    s.mesh = std::move(mesh);
    return s;
}

std::unique_ptr<BuiltShape> ShapeBuilder::build(const std::vector<ShapeDesc>& shapes, const glm::vec3& centerOfMass) {
    auto built = std::make_unique<BuiltShape>();
    std::vector<std::pair<btCollisionShape*, btTransform>> children;
    for (const ShapeDesc& s : shapes) {
        std::unique_ptr<btCollisionShape> shape;
        if (s.type == ShapeType::Mesh) {
            // A mesh without triangles (or with indices out of range) is skipped rather than crashing
            // Bullet: mesh data comes from asset files.
            if (!s.mesh || s.mesh->indices.size() < 3 || s.mesh->vertices.empty()) continue;
            const auto& m = *s.mesh;
            const std::size_t triangles = m.indices.size() / 3;
            if (std::any_of(m.indices.begin(), m.indices.begin() + static_cast<std::ptrdiff_t>(triangles * 3),
                            [&](std::uint32_t i) { return i >= m.vertices.size(); }))
                continue;
            // Bullet keeps these pointers rather than copying the data, so the mesh must outlive
            // the shape; that is why it is stored in built->meshes. The const_casts only satisfy
            // Bullet's parameter types.
            auto array = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles),
                reinterpret_cast<int*>(const_cast<std::uint32_t*>(m.indices.data())),
                static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(m.vertices.size()),
                const_cast<btScalar*>(&m.vertices[0].x), static_cast<int>(sizeof(glm::vec3)));
            shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
            built->meshArrays.push_back(std::move(array));
            built->meshes.push_back(s.mesh);
        } else {
            shape = makeConvex(s);
        }
        btTransform local = bullet::toBt(s.center - centerOfMass, glm::normalize(s.rotation));
        children.emplace_back(shape.get(), local);
        built->owned.push_back(std::move(shape));
    }
    if (children.empty()) {
        auto tiny = std::make_unique<btSphereShape>(0.01f);
        children.emplace_back(tiny.get(), bullet::toBt(-centerOfMass, glm::quat(1, 0, 0, 0)));
        built->owned.push_back(std::move(tiny));
    }
    // A lone unshifted, unrotated shape needs no compound, as with one unrotated box centred on
    // the centre of mass. The comparison is exact; a tiny offset just leads to a compound.
    // built->compound stays false on this path.
    const bool identity = children.size() == 1 && children[0].second.getOrigin().length2() == 0.0f &&
                          children[0].second.getRotation() == btQuaternion::getIdentity();
    if (identity) {
        built->root = children[0].first;
        return built;
    }
    // The false turns off the compound's own bounding-volume tree. A compound does not own its
    // children, so they stay in built->owned beside it.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(children.size()));
    for (auto& [shape, local] : children) compound->addChildShape(local, shape);
    built->root = compound.get();
    built->compound = true;
    built->owned.push_back(std::move(compound));
    return built;
}

glm::vec3 ShapeBuilder::closestPoint(const ShapeDesc& s, const glm::vec3& localPoint) {
    const glm::quat rot = glm::normalize(s.rotation);
    const glm::vec3 p = glm::inverse(rot) * (localPoint - s.center);  // in the shape's own frame
    glm::vec3 q = p;
    switch (s.type) {
    case ShapeType::Box:
        q = glm::clamp(p, -glm::abs(s.halfExtents), glm::abs(s.halfExtents));
        break;
    case ShapeType::Sphere: {
        const float len = glm::length(p);
        const float r = std::abs(s.radius);
        // Being longer than r also rules out dividing by zero. With radius 2, (0, 0, 5) is scaled
        // by 0.4 to (0, 0, 2).
        if (len > r) q = p * (r / len);
        break;
    }
    case ShapeType::Capsule: {
        const float r = std::abs(s.radius);
        const float half = std::max(std::abs(s.height) * 0.5f - r, 0.0f);
        glm::vec3 axis(0.0f);
        axis[std::clamp(s.direction, 0, 2)] = half;
        const glm::vec3 c = closestOnSegment(-axis, axis, p);
        const glm::vec3 d = p - c;
        const float len = glm::length(d);
        if (len > r) q = c + d * (r / len);
        break;
    }
    case ShapeType::Mesh: {
        if (!s.mesh) return localPoint;
        const auto& m = *s.mesh;
        float best = std::numeric_limits<float>::max();
        // Each triangle is visited, so the cost grows with the mesh. A mesh is a surface here: a
        // point enclosed by it still moves to the nearest triangle. Writing i + 2 < size() avoids
        // the unsigned wrap that size() - 2 would have on a short list.
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const auto ia = m.indices[i], ib = m.indices[i + 1], ic = m.indices[i + 2];
            if (ia >= m.vertices.size() || ib >= m.vertices.size() || ic >= m.vertices.size()) continue;
            const glm::vec3 c = closestOnTriangle(p, m.vertices[ia], m.vertices[ib], m.vertices[ic]);
            const float d2 = glm::dot(c - p, c - p);
            if (d2 < best) {
                best = d2;
                q = c;
            }
        }
        break;
    }
    }
    return s.center + rot * q;
}

glm::vec3 ShapeBuilder::centroid(const std::vector<ShapeDesc>& shapes) {
    glm::vec3 sum(0.0f);
    float total = 0.0f;
    for (const ShapeDesc& s : shapes) {
        const float v = volumeOf(s);
        // Volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. Overlaps count twice, and a
        // list of meshes alone has total 0 and falls back to the origin.
        sum += s.center * v;
        total += v;
    }
    return total > 0.0f ? sum / total : glm::vec3(0.0f);
}

}  // namespace engine
