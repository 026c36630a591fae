/*
 * Lofts cross-sections into a closed mesh: the numbers become stations, each neighbouring pair
 * gets four side quads, and the two ends get caps. AddFace turns each quad away from a point
 * inside the body and gives it its own four vertices, which keeps the shading flat. Get puts a
 * locked cache in front of Build; it holds weak references, so a mesh lives only as long as
 * someone uses it.
 */
#include "vehicle/CarProfileMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include <glm/glm.hpp>

namespace {

struct Station {
    float z, bottom, top, topHalf, bottomHalf;
    // Corners of the section, round it: bottom left, bottom right, top right, top left.
    std::array<glm::vec3, 4> Corners() const {
        return {glm::vec3(-bottomHalf, bottom, z), glm::vec3(bottomHalf, bottom, z), glm::vec3(topHalf, top, z),
                glm::vec3(-topHalf, top, z)};
    }
    glm::vec3 Centre() const { return {0.0f, (bottom + top) * 0.5f, z}; }
};

// Appends the quad a-b-c-d facing away from `inside` (skipped when it has no area).
void AddFace(std::vector<engine::Vertex>& v, std::vector<std::uint32_t>& idx, glm::vec3 a, glm::vec3 b, glm::vec3 c,
             glm::vec3 d, glm::vec3 inside) {
    glm::vec3 n = glm::cross(c - a, d - b);  // the diagonals' cross: robust for slightly twisted quads
    const float len = glm::length(n);
    if (len < 1e-8f) return;
    n /= len;
    // A normal pointing inwards means the winding is reversed too; swapping b and d turns the
    // winding, and the normal is negated to match.
    if (glm::dot(n, (a + b + c + d) * 0.25f - inside) < 0.0f) {
        std::swap(b, d);
        n = -n;
    }
    const auto base = static_cast<std::uint32_t>(v.size());
    v.push_back({a, n, {0, 0}, glm::vec4(1)});
    v.push_back({b, n, {1, 0}, glm::vec4(1)});
    v.push_back({c, n, {1, 1}, glm::vec4(1)});
    v.push_back({d, n, {0, 1}, glm::vec4(1)});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<engine::Mesh> CarProfileMesh::Build(const std::vector<float>& profile) {
    // Numbers left over after the last whole station are ignored: 12 numbers make 2 stations.
    const std::size_t count = profile.size() / kStride;
    if (count < 2) return nullptr;
    std::vector<Station> stations;
    for (std::size_t s = 0; s < count; ++s) {
        const float* p = &profile[s * kStride];
        for (int k = 0; k < kStride; ++k)
            if (!std::isfinite(p[k])) return nullptr;
        // A top below the bottom is raised to it and half-widths lose their sign, so a section
        // cannot turn inside out.
        Station st{p[0], p[1], std::max(p[1], p[2]), std::fabs(p[3]), std::fabs(p[4])};
        if (!stations.empty() && !(st.z > stations.back().z)) return nullptr;
        stations.push_back(st);
    }
    std::vector<engine::Vertex> v;
    std::vector<std::uint32_t> idx;
    for (std::size_t s = 0; s + 1 < stations.size(); ++s) {
        const auto a = stations[s].Corners();
        const auto b = stations[s + 1].Corners();
        const glm::vec3 inside = (stations[s].Centre() + stations[s + 1].Centre()) * 0.5f;
        for (int e = 0; e < 4; ++e) {
            // Edge 3 wraps round to corner 0 and makes the left side.
            const int f = (e + 1) % 4;
            AddFace(v, idx, a[e], a[f], b[f], b[e], inside);
        }
    }
    const auto back = stations.front().Corners();
    const auto front = stations.back().Corners();
    // The inside point is moved one unit along z into the body, because the section's centre lies
    // in the cap's own plane and would give no direction.
    AddFace(v, idx, back[0], back[1], back[2], back[3], stations.front().Centre() + glm::vec3(0, 0, 1));
    AddFace(v, idx, front[0], front[1], front[2], front[3], stations.back().Centre() - glm::vec3(0, 0, 1));
    if (idx.empty()) return nullptr;
    return std::make_shared<engine::Mesh>("CarProfile", std::move(v), std::move(idx));
}

std::shared_ptr<engine::Mesh> CarProfileMesh::Get(const std::vector<float>& profile) {
    static std::mutex guard;
    static std::map<std::vector<float>, std::weak_ptr<engine::Mesh>> cache;
    std::lock_guard lock(guard);
    auto it = cache.find(profile);
    // An expired entry falls through to a rebuild that overwrites it. Refused profiles are not
    // stored and are checked again on each call.
    if (it != cache.end())
        if (auto mesh = it->second.lock()) return mesh;
    auto mesh = Build(profile);
    if (mesh) cache[profile] = mesh;
    return mesh;
}
