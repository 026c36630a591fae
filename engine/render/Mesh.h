#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

/// One corner of a triangle as the shaders read it.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

/// Triangles in the game's frame. Winding: cross(b - a, c - a) points out of the surface; the GL
/// backend accounts for the handedness change when it picks the front face.
class Mesh {
public:
    Mesh() : _id(NextId()) {}
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& Name() const { return _name; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    /// Local-space box around every vertex.
    const Bounds& LocalBounds() const { return _bounds; }
    /// A process-unique id; backends key their buffers by it.
    std::uint64_t Id() const { return _id; }
    /// Bumped on every change so backends re-upload.
    std::uint64_t Version() const { return _version; }

    /// Replaces the geometry (dropping indices that point past the vertices) and recomputes bounds.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    void SetName(std::string name) { _name = std::move(name); }
    /// Marks the mesh as one whose box a standing renderer was filed by: a later `Set` that changes
    /// the box counts in `PinnedReshapes`, so the renderer refiles what it filed.
    void Pin() const;
    /// How many times a pinned mesh's box has changed, process-wide.
    static std::uint64_t PinnedReshapes();

    /// Names a stand-in with fewer triangles, drawn wherever this mesh's bounds reach fewer than
    /// `belowPixels` from their centre on screen (too small to show the finer shape).
    void AddCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels);
    /// True when some stand-in was named.
    bool HasCoarser() const { return !_coarser.empty(); }
    /// What to draw where the bounds reach `radiusPixels` on screen: this mesh or a stand-in.
    const Mesh* ForScreenRadius(float radiusPixels) const;

private:
    static std::uint64_t NextId();

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    mutable bool _pinned = false;
    // Stand-ins by falling size on screen: each is drawn below its own threshold.
    std::vector<std::pair<float, std::shared_ptr<const Mesh>>> _coarser;
};

}  // namespace engine
