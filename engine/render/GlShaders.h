#pragma once

namespace engine {

/// Sources of the one surface shader every material uses (lit or unlit, fog, up to 2 directional
/// and 8 point lights). The model matrix comes per instance so repeated meshes draw in one call.
struct GlShaders {
    static const char* const kVertex;
    static const char* const kFragment;
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPoint = 8;
};

}  // namespace engine
