#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vehicle/CarRecordLink.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The missile launcher: the special button raises the launcher to `_MaxAngle` or lowers it back,
/// easing over ten seconds.
class ScudMissile : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScudMissile>& type);

    /// The launcher's pivot; it turns about its local x axis (negative pitch raises the front).
    engine::Ref<engine::GameObject> _base;
    float _MaxAngle = 45.0f;

    bool Up() const { return _up; }
    float Time() const { return _time; }
    /// The pivot's pitch this frame from its pitch `pitch` (in (-180, 180]) and the ease share `t`.
    static float EasedPitch(float pitch, float t, bool up, float maxAngle);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<CarController> _car;
    CarRecordLink _controls;
    bool _up = false;
    float _time = 0.0f;
};
