#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Makes the render module known to documents: registers every render component type and its enums
/// with the type registry, and teaches Resources to load meshes (OBJ), textures (PNG/JPEG),
/// materials and animation clips (JSON). Called by the render module when it attaches and by the
/// program at start-up; calling it again does nothing.
class RenderComponents {
public:
    static void Register();

    /// A built-in mesh by name ("Box", "Cylinder"...) or a mesh asset by path; null (logged) if neither.
    static std::shared_ptr<const Mesh> LoadMesh(const std::string& path);
    /// A material with these settings, shared by every caller that asks for the same settings, so
    /// renderers authored with the same inline colour still draw in one batch.
    static std::shared_ptr<const Material> SharedMaterial(const Material& settings);
    /// Reads a material document; false with `error` naming the bad member.
    static bool ReadMaterial(const std::string& jsonText, Material& out, std::string& error);
};

}  // namespace engine
