#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Adapts the camera on its object to the screen's aspect ratio when it starts.
class FitViewport : public engine::Component {
public:
    enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

    static void Reflect(engine::TypeBuilder<FitViewport>& type);

    /// The factor the camera's field of view (or orthographic size) is multiplied by on a screen of
    /// aspect `screenAspect`; 1 when the mode changes nothing.
    static float ViewScale(ScaleMode mode, float virtualAspectRatio, float screenAspect);

    float virtualAspectRatio = 16.0f / 9.0f;
    ScaleMode scaleMode = ScaleMode::ScaleAndCrop;

protected:
    void Start() override;
};
