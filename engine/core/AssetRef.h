#pragma once
#include <memory>
#include <string>

namespace engine {

/// A field naming an asset by its path under assets/ ("sounds/horn.wav"); loaded (and cached)
/// through Resources by the loader registered for T.
template <class T>
struct AssetRef {
    std::string path;

    bool empty() const { return path.empty(); }
    /// The asset, or null (with an error in the log) when it cannot be loaded.
    std::shared_ptr<const T> Load() const;
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

}  // namespace engine

// Load is defined with the loaders. Every user of an AssetRef gets the definition, so no build
// depends on another file's copy of the template being emitted (optimised builds inline theirs).
#include "engine/core/Resources.h"
