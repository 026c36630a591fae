#pragma once
#include <glm/glm.hpp>

namespace engine {
class AnimationCurve;
}  // namespace engine

/// How far a finger has turned a steering wheel round its centre, and what that wheel steers: the
/// part the touch driving screen, the HUD's steering module and the stand-alone wheel share.
///
/// Angles are degrees, positive counter-clockwise (to the left).
class SteeringWheelDrag {
public:
    /// Starts a press: the next finger position only takes the reference, so the wheel does not
    /// jump to where the finger landed.
    void Grab() { _grabbed = true; }
    /// Ends a press without turning the wheel.
    void Release() { _grabbed = false; }
    /// Forgets the press and the finger's last direction (a new run).
    void Reset();
    /// `angle` turned by as far as the finger went round since the last call, within +-`limit`;
    /// `finger` is the finger seen from the wheel's centre, y up.
    float Turn(float angle, glm::vec2 finger, float limit);
    /// The value written to the car for a wheel at `angle`: -x * curve(|x|), x = angle / limit.
    /// Without a curve it steers linearly, with a 0 limit not at all.
    static float SteerValue(float angle, float limit, const engine::AnimationCurve& curve);

private:
    float _direction = 0.0f;
    float _directionLast = 0.0f;
    bool _grabbed = false;
};
