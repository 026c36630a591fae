#include "engine/render/MeshFactory.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends a quad a-b-c-d (counter-clockwise seen from `normal`'s side in a right-handed reading,
// i.e. cross(b - a, c - a) is along normal).
void AddQuad(std::vector<Vertex>& v, std::vector<std::uint32_t>& idx, glm::vec3 a, glm::vec3 b, glm::vec3 c,
             glm::vec3 d, glm::vec3 n) {
    const auto base = static_cast<std::uint32_t>(v.size());
    v.push_back({a, n, {0, 0}, glm::vec4(1)});
    v.push_back({b, n, {1, 0}, glm::vec4(1)});
    v.push_back({c, n, {1, 1}, glm::vec4(1)});
    v.push_back({d, n, {0, 1}, glm::vec4(1)});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box() {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    const float h = 0.5f;
    // For each face pick two in-plane axes u, w with cross(u, w) = n.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        const glm::vec3 u = std::fabs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(0, 1, 0);
        const glm::vec3 w = glm::cross(n, u);  // cross(u, w) = cross(u, cross(n, u)) = n
        const glm::vec3 c = n * h;
        AddQuad(v, i, c - u * h - w * h, c + u * h - w * h, c + u * h + w * h, c - u * h + w * h, n);
    }
    return std::make_shared<Mesh>("Box", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(int segments) {
    segments = std::max(segments, 3);
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    const float r = 0.5f, h = 1.0f;
    // Side: a strip of quads, duplicated seam so the texture wraps once.
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        v.push_back({n * r + glm::vec3(0, -h, 0), n, {u, 0}, glm::vec4(1)});
        v.push_back({n * r + glm::vec3(0, h, 0), n, {u, 1}, glm::vec4(1)});
    }
    for (int s = 0; s < segments; ++s) {
        const auto b = static_cast<std::uint32_t>(s * 2);
        // bottom(s), bottom(s+1), top(s+1): going round +angle from +X towards +Z then up.
        idx.insert(idx.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
    // Caps as fans.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? h : -h;
        const glm::vec3 n(0, cap == 0 ? 1.0f : -1.0f, 0);
        const auto centre = static_cast<std::uint32_t>(v.size());
        v.push_back({glm::vec3(0, y, 0), n, {0.5f, 0.5f}, glm::vec4(1)});
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 p(std::cos(a) * r, y, std::sin(a) * r);
            v.push_back({p, n, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}, glm::vec4(1)});
        }
        for (int s = 0; s < segments; ++s) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(s);
            if (cap == 0) {
                idx.insert(idx.end(), {centre, a + 1, a});
            } else {
                idx.insert(idx.end(), {centre, a, a + 1});
            }
        }
    }
    return std::make_shared<Mesh>("Cylinder", std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> MeshFactory::Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    const float r = 0.5f;
    for (int ring = 0; ring <= rings; ++ring) {
        const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);  // 0 at the bottom
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            v.push_back({n * r, n,
                         {static_cast<float>(s) / static_cast<float>(segments),
                          static_cast<float>(ring) / static_cast<float>(rings)},
                         glm::vec4(1)});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = static_cast<std::uint32_t>(ring) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + row;
            // Same orientation as the cylinder side: around then up.
            if (ring != 0) idx.insert(idx.end(), {a, b + 1, a + 1});
            if (ring != rings - 1) idx.insert(idx.end(), {a, b, b + 1});
        }
    }
    return std::make_shared<Mesh>("Sphere", std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> MeshFactory::Plane() {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    const float h = 5.0f;
    // cross(+Z, +X) = +Y
    AddQuad(v, i, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
    // Texture: u along X, v along Z.
    v[0].uv = {0, 0};
    v[1].uv = {0, 1};
    v[2].uv = {1, 1};
    v[3].uv = {1, 0};
    return std::make_shared<Mesh>("Plane", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> MeshFactory::Quad() {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // Faces -Z (towards a camera looking along +Z): cross(+Y, +X) = -Z.
    AddQuad(v, i, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    v[0].uv = {0, 0};
    v[1].uv = {0, 1};
    v[2].uv = {1, 1};
    v[3].uv = {1, 0};
    return std::make_shared<Mesh>("Quad", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> MeshFactory::Builtin(const std::string& name) {
    if (name == "Cube") return Builtin("Box");
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (name == "Box") {
        mesh = Box();
    } else if (name == "Cylinder") {
        // Wheels are most of the city's cylinders, and most of them are far: a polygon of n sides
        // strays r(1 - cos(pi / n)) from its circle, under half a pixel for 16 sides up to a 26-pixel
        // radius, 12 up to 14 and 8 up to 6.5.
        mesh = Cylinder();
        mesh->AddCoarser(Cylinder(16), 24.0f);
        mesh->AddCoarser(Cylinder(12), 12.0f);
        mesh->AddCoarser(Cylinder(8), 6.0f);
    } else if (name == "Sphere") {
        mesh = Sphere();
    } else if (name == "Plane") {
        mesh = Plane();
    } else if (name == "Quad") {
        mesh = Quad();
    }
    if (mesh) cache[name] = mesh;
    return mesh;
}

}  // namespace engine
