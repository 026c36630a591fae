#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

/// Reads the subset of Wavefront OBJ that simple props need: v, vt, vn and polygon faces
/// (fans), with negative (relative) indices. Materials and groups are ignored.
///
/// OBJ files come from right-handed tools, so Z is negated on the way in (and the winding
/// reversed) to land in the game's left-handed frame.
class ObjLoader {
public:
    /// Parses OBJ text. Returns null (and sets `error`) when nothing drawable is in it; bad
    /// faces are skipped with a warning rather than failing the whole file.
    static std::shared_ptr<Mesh> Parse(std::string_view text, const std::string& name, std::string* error = nullptr);
    /// Loads a file; null with a logged error when it cannot be read or parsed.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& path);
};

}  // namespace engine
