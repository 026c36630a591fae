#pragma once
#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/SteeringWheelDrag.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// A stand-alone steering wheel for a scene's own canvas: dragged round by the finger that holds
/// it, back to centre by itself when let go (whatever the car's speed), writing the player car's
/// `steerInput` every frame. It keeps itself only under the steering-wheel layout.
class SteerRotationController : public BaseButtonInputIngame {
public:
    static void Reflect(engine::TypeBuilder<SteerRotationController>& type);

    engine::AnimationCurve _steerFactor;
    float _angleLimit = 180.0f;
    float _releaseVelocity = 10.0f;

    /// The value written to the car: -x * curve(|x|), x = angle / limit.
    float SteerValue() const;
    /// One frame of the released wheel's return from `angle`; an angle that reads under 1 degree
    /// in 0..360 stays where it is (so -0.5 keeps easing and +0.5 stops).
    static float ReturnStep(float angle, float dt, float releaseVelocity);
    float Angle() const { return _angle; }
    /// Sets the wheel's angle (scene set-up, tests).
    void SetAngle(float degrees);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Drag();
    void ShowAngle();

    float _angle = 0.0f;
    float _AccumRot = 0.0f;
    SteeringWheelDrag _drag;
    bool _wasPressed = false;
    bool _checkedLayout = false;
};
