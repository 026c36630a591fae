#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    float s = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f &&
        screenSize.x > 0.0f && screenSize.y > 0.0f) {
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logW = std::log2(screenSize.x / referenceResolution.x);
        const float logH = std::log2(screenSize.y / referenceResolution.y);
        s = std::exp2(logW + (logH - logW) * m);
    }
    // A zero or broken factor would divide the canvas into infinity; keep it drawable.
    return (std::isfinite(s) && s > 1e-4f) ? s : 1.0f;
}

}  // namespace engine
