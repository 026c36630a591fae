#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

/// A stand-alone decaying shake for any camera that is not the car rig: the same noise as the
/// rig's crash shake, around the local position it had at creation.
class CameraShaker : public engine::Component {
public:
    /// Starts (or restarts) a shake; ignored while the component is disabled.
    void ShakeCamera(float duration, float magnitude, float speed);
    bool Shaking() const { return _shaking; }
    engine::Vector3 Offset() const { return _offset; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine Shake(float duration, float magnitude, float speed);

    engine::Vector3 _originalPosition{0.0f};
    engine::Vector3 _offset{0.0f};
    engine::RoutineHandle _routine;
    bool _shaking = false;
};
