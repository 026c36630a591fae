#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Sizes a screen-space canvas for the screen: constant pixel size, or scaled from a reference
/// resolution, matching the width (0), the height (1) or a blend of the two in log space, so a
/// layout authored for one phone keeps its proportions on another.
class CanvasScaler : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<CanvasScaler>& type);
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize: canvas units per pixel.
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    /// 0 matches width, 1 height, between blends.
    float matchWidthOrHeight = 0.0f;

    /// Pixels per canvas unit for a screen of `screenSize` pixels (never 0 or negative).
    float ScaleFor(glm::vec2 screenSize) const;
};

}  // namespace engine
