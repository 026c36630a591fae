#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

/// Meshes and textures by asset path ("meshes/cone.obj", "textures/road.png") under the assets
/// folder, loaded once and shared. Built-in mesh names ("Box", "Sphere"...) need no file.
///
/// Paths come from scene and template files, so they are confined to the assets folder: absolute
/// paths and ".." steps are refused rather than read.
class RenderAssets {
public:
    /// The folder asset paths are relative to (the source tree's assets/ unless set).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// A built-in mesh or an OBJ file; null (logged) when missing, unsafe or malformed.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& path);
    /// A PNG/JPEG texture; null (logged) when missing, unsafe or malformed.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    /// The full file path of an asset, or empty when `path` would leave the assets folder.
    static std::filesystem::path Resolve(const std::string& path);
    /// Forgets every cached asset (tests; scene changes that want memory back).
    static void Clear();
};

}  // namespace engine
