#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Loads sound clips and templates packaged with the game by path, for scenes that want them
/// warmed up or placed at start.
class ResourcesLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ResourcesLoader>& type);

    /// Loads (and so caches) the sound clip at `name`; the clip itself is not kept here.
    void loadMusic(std::string_view name);
    /// Builds a copy of the template at `name`. With `persist` the copy is named `name` and placed
    /// under the scene object "Main"; without it the copy is destroyed again at once.
    void loadPrefab(std::string_view name, bool persist);

    int state = 0;

protected:
    void OnEnable() override;
};
