/*
 * Finds, reads and caches files under one assets root, with the state held in a single AssetCache
 * behind a mutex. A load turns the path into a key and looks in the cache; on a miss it resolves
 * the file, runs the JSON parser or a registered loader, and stores the result. Files are read and
 * loaders run with the mutex released, because it is not recursive and helpers such as Root and
 * CacheKey lock it themselves. Failures are not cached, so a later request tries again.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct AssetCache {
    std::mutex mutex;  // LoadText/LoadJson may be called from a scene-loading thread
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> json;
    // The type is part of the key, so one file loaded as two types keeps two entries and Load
    // casts each back to its own type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
    // Cache keys of paths already resolved to a file: working one out asks the file system, and
    // instantiating a template asks it for every mesh and material the template names.
    std::map<std::string, std::string, std::less<>> keys;
};
AssetCache& GetCache() {
    static AssetCache cache;
    return cache;
}

std::filesystem::path DefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("CITYDRIVE_ASSETS_DIR"); env && *env) return env;
    return std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
}

// The asset path made canonical for the cache ("a/b.json"), or empty when it is not safe.
std::string Normalise(std::string_view path) {
    std::filesystem::path p(std::string{path});
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return {};
    // Dots that cancel out are accepted: "a/../b.json" becomes "b.json", while "a/../../b.json"
    // keeps a leading ".." and is refused below.
    p = p.lexically_normal();
    for (const auto& part : p)
        if (part == "..") return {};
    return p.generic_string();
}
}  // namespace

std::filesystem::path Resources::Root() {
    AssetCache& c = GetCache();
    std::lock_guard lock(c.mutex);
    if (c.root.empty()) c.root = DefaultRoot();
    return c.root;
}

// Cached entries belong to the old root, so all three maps are emptied with it. An empty root
// makes the next Root call choose the default again.
void Resources::SetRoot(std::filesystem::path root) {
    AssetCache& c = GetCache();
    std::lock_guard lock(c.mutex);
    c.root = std::move(root);
    c.json.clear();
    c.assets.clear();
    c.keys.clear();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    std::string normal = Normalise(path);
    if (normal.empty()) return std::nullopt;
    std::filesystem::path file = Root() / normal;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    // "scenes/SceneMenu" is tried again as "scenes/SceneMenu.json"; a name that has an extension
    // is taken only as written.
    if (!file.has_extension()) {
        std::filesystem::path withJson = file;
        withJson += ".json";
        if (std::filesystem::is_regular_file(withJson, ec)) return withJson;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) {
    if (Normalise(path).empty()) {
        if (error) *error = fmt::format("asset path '{}' is not a relative path inside the assets folder", path);
        return std::nullopt;
    }
    auto file = Resolve(path);
    if (!file) {
        if (error) *error = fmt::format("asset '{}' not found under {}", path, Root().string());
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that fails to open leaves `in` failed without eof. An empty file passes: inserting
    // nothing sets the fail bit on `text`, not on `in`, and the result is an empty string.
    if (!in && !in.eof()) {
        if (error) *error = fmt::format("asset '{}' cannot be read", path);
        return std::nullopt;
    }
    return text.str();
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path, std::string* error) {
    std::string key = Normalise(path);
    AssetCache& c = GetCache();
    {
        std::lock_guard lock(c.mutex);
        // An unsafe path has an empty key, which is never found here: LoadText refuses the path
        // before anything is stored.
        if (auto it = c.json.find(key); it != c.json.end()) return it->second;
    }
    std::string why;
    auto text = LoadText(path, &why);
    if (!text) {
        if (error) *error = why;
        return nullptr;
    }
    // Assets may be edited or replaced by hand: size and nesting are bounded before a tree is built,
    // so readers that walk the document by recursion stay within a fixed depth.
    auto parsed = JsonReader::Parse(*text, path, &why, {.maxBytes = 64u << 20, .maxDepth = 256});
    if (!parsed) {
        if (error) *error = why;
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
    std::lock_guard lock(c.mutex);
    // Two threads that miss together both parse; the later store replaces the earlier, and each
    // caller keeps a valid document.
    c.json[key] = shared;
    return shared;
}

std::map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    static std::map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

// When only golf.json exists, "templates/cars/golf" and "templates/cars/golf.json" both give
// "templates/cars/golf.json", and each spelling is remembered in `keys`.
std::string Resources::CacheKey(std::string_view path) {
    AssetCache& c = GetCache();
    {
        std::lock_guard lock(c.mutex);
        if (auto it = c.keys.find(path); it != c.keys.end()) return it->second;
    }
    if (auto file = Resolve(path)) {
        std::error_code ec;
        auto relative = std::filesystem::relative(*file, Root(), ec);
        if (!ec) {
            std::string key = relative.generic_string();
            std::lock_guard lock(c.mutex);
            c.keys.emplace(std::string(path), key);
            return key;
        }
    }
    // Not a file (yet): asked again next time, in case it appears.
    return Normalise(path);
}

std::shared_ptr<const void> Resources::Cached(std::type_index type, const std::string& key) {
    AssetCache& c = GetCache();
    std::lock_guard lock(c.mutex);
    auto it = c.assets.find({type, key});
    return it == c.assets.end() ? nullptr : it->second;
}

// The asset must really be of the class named by `type`, since Load casts the void pointer back
// unchecked. An existing entry is replaced.
void Resources::Cache(std::type_index type, const std::string& key, std::shared_ptr<const void> asset) {
    AssetCache& c = GetCache();
    std::lock_guard lock(c.mutex);
    c.assets[{type, key}] = std::move(asset);
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view path) {
    std::string key = CacheKey(path);
    AssetCache& c = GetCache();
    {
        std::lock_guard lock(c.mutex);
        if (auto it = c.assets.find({type, key}); it != c.assets.end()) return it->second;
    }
    if (type == std::type_index(typeid(nlohmann::json))) return LoadJson(path);  // built in
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error(fmt::format("Resources: no loader for the type of '{}'", path));
        return nullptr;
    }
    auto file = key.empty() ? std::nullopt : Resolve(path);
    if (!file) {
        Log::Error(fmt::format("Resources: asset '{}' not found (or not a path inside the assets folder)", path));
        return nullptr;
    }
    std::string error;
    // The mutex is free here, so a loader may itself load further assets.
    std::shared_ptr<const void> asset = loader->second(*file, error);
    if (!asset) {
        Log::Error(fmt::format("Resources: '{}' could not be loaded: {}", path, error.empty() ? "unknown error" : error));
        return nullptr;
    }
    std::lock_guard lock(c.mutex);
    c.assets[{type, key}] = asset;
    return asset;
}

// Unlike SetRoot, this keeps the root. Assets held only by the cache are destroyed under the lock,
// so their destructors must not call back into the cache.
void Resources::UnloadUnusedAssets() {
    AssetCache& c = GetCache();
    std::lock_guard lock(c.mutex);
    c.json.clear();
    c.assets.clear();
    c.keys.clear();
}

}  // namespace engine
