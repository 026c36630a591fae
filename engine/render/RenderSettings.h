#pragma once
#include <glm/glm.hpp>

namespace engine {

/// Scene-wide look: the global fog switch with its colour and distances, and the ambient light.
/// Game code flips `fog` directly (the city turns it off for the minimap camera's pass, for one).
class RenderSettings {
public:
    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.62f, 0.70f, 0.78f, 1.0f};
    static inline float fogStartDistance = 60.0f;
    static inline float fogEndDistance = 300.0f;
    static inline glm::vec3 ambientLight{0.25f, 0.25f, 0.28f};

    /// Back to the defaults above (tests, scene changes that want a clean slate).
    static void Reset() {
        fog = false;
        fogColor = {0.62f, 0.70f, 0.78f, 1.0f};
        fogStartDistance = 60.0f;
        fogEndDistance = 300.0f;
        ambientLight = {0.25f, 0.25f, 0.28f};
    }
};

}  // namespace engine
