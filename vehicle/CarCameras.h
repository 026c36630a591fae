#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class CarDynamics;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

class IRotateCameraButton;

/// The in-game camera rig: places and aims the camera every frame after the cars moved, in one of
/// six views, keeps it out of walls and ceilings, widens the view with speed and shakes on crashes.
class CarCameras : public engine::Component {
public:
    enum class Cameras : int { SmoothLookAt = 0, MouseOrbit = 1, FixedTo = 2, Map = 3, Park = 4, DragRace = 5 };

    static void Reflect(engine::TypeBuilder<CarCameras>& type);

    Cameras mycamera = Cameras::SmoothLookAt;
    engine::Ref<engine::Transform> target;
    float distance = 10.0f, height = 2.5f, yawAngle = 0.0f, pitchAngle = -2.5f;
    float rotationDamping = 3.0f, heightDamping = 2.0f;
    bool dampFixedCamera = false, mouseOrbitFixedCamera = false;
    float xSpeed = 10.0f, ySpeed = 10.0f, yMinLimit = -20.0f, yMaxLimit = 80.0f;
    float distanceMin = 4.0f, distanceMax = 30.0f, mouseDamping = 10.0f;
    float yRotFirstPerson = 10.0f, yRotSecondAndThird = 100.0f;
    float x = 0.0f, y = 0.0f;
    float rotVelo = 0.7f;
    float currentYawRotationAngle = 0.0f, wantedYawRotationAngle = 0.0f, currentHeight = 0.0f, wantedHeight = 0.0f;
    float deltaPitchAngle = 0.0f;
    engine::Vector3 deltaMovement{0.0f}, oldVelocity{0.0f}, deltaVelocity{0.0f}, velocity{0.0f}, accel{0.0f};
    float centrifugalAccel = 0.0f;
    float timer = 0.0f;
    /// The car root the views search for anchors.
    engine::Ref<engine::Transform> mtarget;
    /// The player car's transform (the drag-race view looks at it).
    engine::Ref<engine::Transform> carPos;
    /// The drag race's standing of the player (1 = leading); set by the drag-race mission.
    std::function<int()> dragRacePlayerPosition;
    bool _inBackCollision = false, _backCollision = false, _upCollision = false;
    engine::Vector3 _backHit{0.0f};
    float _upHit = 0.0f;
    bool _enabled = true;

    /// Binds transform, camera and the followed car's dynamics.
    void Init();
    /// The HUD's rotate-camera button (a component implementing IRotateCameraButton), or null.
    void GetRotateButtonData(engine::Component* button);
    /// The registered rotate-camera button, or null.
    engine::Component* RotateButton() const { return _buttonRotCamera.Get(); }
    /// Starts a decaying shake (restarting one under way); ignored in the fixed view, against a
    /// wall or while shaking is off.
    void ShakeCamera(float duration, float magnitude, float speed);
    /// Wraps by one turn beyond +-360, then clamps.
    static float ClampAngle(float angle, float min, float max);
    /// The chase view's yaw step: the shorter way round from `current` toward `wanted`, by `t`.
    static float ChaseYaw(float current, float wanted, float t);
    float Velocity() const { return _Velocity; }
    void SetVelocity(float metresPerSecond) { _Velocity = metresPerSecond; }
    engine::Vector3 ShakeOffset() const { return _shakeOffset; }

    /// One frame of the current view (run after every movement of the frame).
    void UpdateView(float dt);

protected:
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void SmoothLookAt(float dt);
    void FixedTo(float dt);
    void Park(float dt);
    void DragRace(float dt);
    void MapView();
    void MouseOrbitView(float dt);
    void OrbitAngles();
    void Probe();
    void SetFieldOfView(float fov);
    float FieldOfView() const;
    float ButtonYaw() const;
    engine::Routine Shake(float duration, float magnitude, float speed);

    engine::Ref<engine::Component> _buttonRotCamera;
    engine::Camera* _camera = nullptr;
    engine::Vector3 _originalPosition{0.0f};
    engine::Vector3 _shakeOffset{0.0f};
    engine::RoutineHandle _shakeRoutine;
    engine::Vector2 _lastPointer{0.0f};
    float _Velocity = 0.0f;
};
