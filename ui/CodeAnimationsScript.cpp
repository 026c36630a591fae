/*
 * Plays curves onto the transform and the colour of its own object. The first `OnEnable` fixes the
 * start time and looks up the sprite and the canvas graphic; `Update` then evaluates the curves at
 * the time since that start and applies the parts that are switched on. Rotation adds to the
 * current orientation each frame, while scale and alpha replace whatever was there.
 */
#include "ui/CodeAnimationsScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

void CodeAnimationsScript::Reflect(engine::TypeBuilder<CodeAnimationsScript>& type) {
    type.Field("_activeRotation", &CodeAnimationsScript::_activeRotation)
        .Field("_rotationVelocityX", &CodeAnimationsScript::_rotationVelocityX)
        .Field("_rotationVelocityY", &CodeAnimationsScript::_rotationVelocityY)
        .Field("_rotationVelocityZ", &CodeAnimationsScript::_rotationVelocityZ)
        .Field("_inverseVelocityX", &CodeAnimationsScript::_inverseVelocityX)
        .Field("_inverseVelocityY", &CodeAnimationsScript::_inverseVelocityY)
        .Field("_inverseVelocityZ", &CodeAnimationsScript::_inverseVelocityZ)
        .Field("_activeScale", &CodeAnimationsScript::_activeScale)
        .Field("_scaleVelocityX", &CodeAnimationsScript::_scaleVelocityX)
        .Field("_scaleVelocityY", &CodeAnimationsScript::_scaleVelocityY)
        .Field("_scaleVelocityZ", &CodeAnimationsScript::_scaleVelocityZ)
        .Field("_activeAlpha", &CodeAnimationsScript::_activeAlpha)
        .Field("_alphaVelocity", &CodeAnimationsScript::_alphaVelocity);
}
CITYDRIVE_REGISTER_COMPONENT(CodeAnimationsScript)

CodeAnimationsScript::CodeAnimationsScript()
    : _rotationVelocityX(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      _rotationVelocityY(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      _rotationVelocityZ(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      _scaleVelocityX(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)),
      _scaleVelocityY(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)),
      _scaleVelocityZ(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)),
      _alphaVelocity(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

void CodeAnimationsScript::OnEnable() {
    // Later enables keep the first start time, so the curves do not restart: an object disabled at
    // 2 seconds and enabled at 5 goes on at 5, not at 2.
    if (!_first) return;
    _first = false;
    _startTime = engine::Time::time();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _uiImage = GetComponent<engine::Graphic>();
}

void CodeAnimationsScript::Update() {
    const float t = engine::Time::time() - _startTime;
    if (_activeRotation) {
        const float x = _rotationVelocityX.Evaluate(t) * (_inverseVelocityX ? -1.0f : 1.0f);
        const float y = _rotationVelocityY.Evaluate(t) * (_inverseVelocityY ? -1.0f : 1.0f);
        const float z = _rotationVelocityZ.Evaluate(t) * (_inverseVelocityZ ? -1.0f : 1.0f);
        // The curve value is applied once per frame without a delta time, so the speed follows the
        // frame rate: a constant 2 turns 120 degrees a second at 60 frames and 60 degrees at 30.
        transform()->Rotate({x, y, z});
    }
    if (_activeScale)
        transform()->SetLocalScale({_scaleVelocityX.Evaluate(t), _scaleVelocityY.Evaluate(t), _scaleVelocityZ.Evaluate(t)});
    if (_activeAlpha) {
        const float a = _alphaVelocity.Evaluate(t);
        // The sprite wins when the object has both. Its colour is read, changed and set again so
        // that red, green and blue keep their current values.
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
            engine::Color c = sprite->color();
            c.a = a;
            sprite->SetColor(c);
        } else if (engine::Graphic* image = _uiImage.Get()) {
            image->color.a = a;
        }
    }
}
