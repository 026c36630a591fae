#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// Curve-driven decoration on game time since it started: a rotation each frame (degrees per
/// frame, each axis its own curve, negated when inverted), the local scale, and the alpha of its
/// sprite (or, without one, of its canvas image).
class CodeAnimationsScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CodeAnimationsScript>& type);
    CodeAnimationsScript();

    bool _activeRotation = false;
    engine::AnimationCurve _rotationVelocityX, _rotationVelocityY, _rotationVelocityZ;
    bool _inverseVelocityX = false, _inverseVelocityY = false, _inverseVelocityZ = false;
    bool _activeScale = false;
    engine::AnimationCurve _scaleVelocityX, _scaleVelocityY, _scaleVelocityZ;
    bool _activeAlpha = false;
    engine::AnimationCurve _alphaVelocity;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _first = true;
    float _startTime = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Graphic> _uiImage;
};
