#pragma once
#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// The holder of the 3D guidance arrow's model over the player's car. It turns smoothly toward the
/// rotation it is given, tilting toward the camera when it points sideways or backward so the arrow
/// never shows only its thin edge; the model hides while the rear-view mirror is up.
class ArrowRotAndPos : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ArrowRotAndPos>& type);

    /// Set every frame by the rear-view mirror: true while the mirror is shown.
    static inline bool hiddenArrow = false;

    /// The pitch (x) and roll (y) that go with a yaw relative to the car, degrees: roll toward the
    /// camera when pointing to a side, pitch when pointing backward, within `range` of each.
    static glm::vec2 Tilt(float yawDegrees, float range, float rollToCam, float pitchToCam);

    /// Turns the holder toward the yaw of `rotation` (local to the car) with its tilt.
    void RotateArrow(const engine::Quaternion& rotation);

    float xAngle = 0.0f;
    float rotationSpeed = 0.1f;
    float zRotRange = 20.0f;
    float zRotToCam = 30.0f;
    float xRotToCam = 45.0f;
    engine::Ref<engine::GameObject> arrowModel;

protected:
    void OnEnable() override;

private:
    bool _snap = true;  // the first rotation after being switched on is taken at once
};
