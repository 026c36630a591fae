/*
 * Finds meshes and textures by asset path, reading each file through its loader and keeping the
 * result in one process-wide cache. Both loads check the cache first, then let Resolve turn the
 * path into a file under the root, and store only successes, so a failed path is tried again on
 * the next request.
 */
#include "engine/render/RenderAssets.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ObjLoader.h"

namespace engine {
namespace {

struct Cache {
    std::filesystem::path root = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

}  // namespace

void RenderAssets::SetRoot(std::filesystem::path root) {
    TheCache().root = std::move(root);
    // Cached keys are relative to the root, so entries from the old folder would answer for the
    // new one.
    Clear();
}

const std::filesystem::path& RenderAssets::Root() { return TheCache().root; }

// Rooted paths are refused because joining one could replace the root instead of extending it. The
// ".." test is on whole parts: "a/../b.obj" is refused although it stays inside, while "a..b.obj"
// passes.
std::filesystem::path RenderAssets::Resolve(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return {};
    for (const auto& part : p) {
        if (part == "..") return {};
    }
    return Root() / p;
}

std::shared_ptr<Mesh> RenderAssets::LoadMesh(const std::string& path) {
    if (auto builtin = MeshFactory::Builtin(path)) return builtin;
    Cache& c = TheCache();
    auto it = c.meshes.find(path);
    if (it != c.meshes.end()) return it->second;
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) {
        Log::Error(fmt::format("RenderAssets: refusing mesh path outside the assets: {}", path));
        return nullptr;
    }
    auto mesh = ObjLoader::Load(file);
    if (mesh) c.meshes[path] = mesh;
    return mesh;
}

std::shared_ptr<Texture> RenderAssets::LoadTexture(const std::string& path) {
    Cache& c = TheCache();
    auto it = c.textures.find(path);
    if (it != c.textures.end()) return it->second;
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) {
        Log::Error(fmt::format("RenderAssets: refusing texture path outside the assets: {}", path));
        return nullptr;
    }
    auto tex = Texture::Load(file);
    if (tex) c.textures[path] = tex;
    return tex;
}

// Drops only the cache's references: assets still held elsewhere live on, and the next load makes
// a separate copy.
void RenderAssets::Clear() {
    TheCache().meshes.clear();
    TheCache().textures.clear();
}

}  // namespace engine
