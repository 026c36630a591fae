#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRef.h"

namespace engine {

/// Assets by path under the assets folder ("templates/cars/golf.json", "scenes/SceneMenu"), loaded
/// once and shared. JSON is built in; other modules register a loader for their asset type
/// (`RegisterLoader<Texture>(...)`) and game code calls `Resources::Load<Texture>("ui/coin.png")`.
///
/// Paths are relative and may leave out the ".json" extension. A path that would leave the assets
/// folder ("..", an absolute path) is refused. Failures log an error naming the path and give null.
class Resources {
public:
    /// The assets folder: CITYDRIVE_ASSETS_DIR from the environment if set, else the source tree's.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);

    /// The file behind an asset path, or nothing when the path is unsafe or no such file exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    /// The text of an asset file.
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);
    /// A JSON asset, parsed once and cached; null (and `error`) when missing or malformed.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path, std::string* error = nullptr);

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string& error)>;
    /// Teaches Resources to load assets of type T.
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[typeid(T)] = [loader](const std::filesystem::path& file, std::string& error) {
            return std::static_pointer_cast<const void>(std::shared_ptr<const T>(loader(file, error)));
        };
    }
    /// The asset of type T at `path` (cached), or null with an error in the log.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(typeid(T), path));
    }
    /// Forgets every cached asset (they stay alive while someone holds them).
    static void UnloadUnusedAssets();

    /// The cache, for loaders that cache what they build themselves (templates). `CacheKey` is the
    /// same for every spelling of one file's path.
    static std::string CacheKey(std::string_view path);
    static std::shared_ptr<const void> Cached(std::type_index type, const std::string& key);
    static void Cache(std::type_index type, const std::string& key, std::shared_ptr<const void> asset);

private:
    using ErasedLoader = std::function<std::shared_ptr<const void>(const std::filesystem::path&, std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view path);
};

template <class T>
std::shared_ptr<const T> AssetRef<T>::Load() const {
    if (path.empty()) return nullptr;
    return Resources::Load<T>(path);
}

}  // namespace engine
