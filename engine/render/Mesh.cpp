#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
// Meshes may be built off the main thread (loaders); the count is read once a frame.
std::atomic<std::uint64_t> g_pinnedReshapes{0};
}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _name(std::move(name)), _id(NextId()) {
    Set(std::move(vertices), std::move(indices));
}

std::uint64_t Mesh::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    // A triangle with a corner out of range would read past the vertex buffer on the GPU: drop it.
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    const auto count = static_cast<std::uint32_t>(_vertices.size());
    // Testing i + 2 leaves out an incomplete last triangle: of 7 indices, the seventh is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count) {
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    _indices = std::move(kept);
    const Bounds before = _bounds;
    if (_vertices.empty()) {
        _bounds = Bounds();
    } else {
        glm::vec3 lo = _vertices[0].position, hi = lo;
        for (const Vertex& v : _vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        _bounds = Bounds::FromMinMax(lo, hi);
    }
    ++_version;
    if (_pinned && (before.Min() != _bounds.Min() || before.Max() != _bounds.Max())) ++g_pinnedReshapes;
}

void Mesh::Pin() const { _pinned = true; }

void Mesh::AddCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels) {
    // A mesh holding a shared_ptr to itself would never be freed.
    if (!coarser || coarser.get() == this) return;
    _coarser.emplace_back(belowPixels, std::move(coarser));
    std::stable_sort(_coarser.begin(), _coarser.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

const Mesh* Mesh::ForScreenRadius(float radiusPixels) const {
    const Mesh* drawn = this;
    for (const auto& [below, coarser] : _coarser) {
        if (radiusPixels >= below) break;
        drawn = coarser.get();
    }
    return drawn;
}
std::uint64_t Mesh::PinnedReshapes() { return g_pinnedReshapes; }

}  // namespace engine
