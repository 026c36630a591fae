#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

/// The built-in primitive meshes, sized like the usual editor primitives, centred on the origin.
class MeshFactory {
public:
    /// A 1 m cube.
    static std::shared_ptr<Mesh> Box();
    /// A cylinder 1 m across and 2 m tall along Y.
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    /// A sphere 1 m across.
    static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
    /// A 10 x 10 m ground plane facing up (+Y).
    static std::shared_ptr<Mesh> Plane();
    /// A 1 x 1 m quad in the XY plane facing the viewer (-Z), as sprites and text use.
    static std::shared_ptr<Mesh> Quad();
    /// The built-in mesh by name ("Box"/"Cube", "Cylinder", "Sphere", "Plane", "Quad"), or null.
    /// Shared instances: every caller gets the same mesh, so renderers batch together.
    static std::shared_ptr<Mesh> Builtin(const std::string& name);
};

}  // namespace engine
