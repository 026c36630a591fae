#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

/// The menu scene's orbit camera around the car on show. A pivot object carries the heading and
/// pitch; the camera sits on the pivot's local depth axis at `distance`. Dragging inside the touch
/// rectangle turns the view, two fingers zoom, a while without input starts a slow turn of its own,
/// and the menus move the view smoothly to an anchor.
///
/// Three modes: free (input turns it; `_canRotate`), moving to an anchor (`_canRotate` false until
/// the move ends; a drag read meanwhile sets it again) and idle turning (`rotating`, left at the
/// first touch or key, which puts back the pose the turn started from).
class DragMouseOrbit : public engine::Component {
public:
    /// The menus never let the camera go further than this from the car.
    static constexpr float kMaxDistance = 18.5f;
    /// Pointer pixels to the drag axes ("Mouse X", "Mouse Y") of the game.
    static constexpr float kPointerAxisScale = 0.1f;
    /// Pitch window of the pivot, degrees in 0..360: looking down on the car from 10 to 40 degrees.
    static constexpr float kPitchLow = 320.0f;
    static constexpr float kPitchHigh = 350.0f;

    static void Reflect(engine::TypeBuilder<DragMouseOrbit>& type);

    /// Stops a running move and starts a move to `anchor` at `wantedDistance`.
    void SetCameraToPosition(engine::Transform* anchor, float wantedDistance);
    void setTarget(engine::Transform* t) { target = t; }
    void setOffsetY(float offset) { _offsetPossitionY = offset; }
    /// Values above kMaxDistance become kMaxDistance.
    void setMaxDistance(float d);
    void setMinDistance(float d) { distanceMin = d; }
    void setStartDistance(float d) { distanceStart = d; }
    void setCanRotate(bool can) { _canRotate = can; }
    /// Start an automatic zoom to distanceMax / distanceStart.
    void setDistanceToMax();
    void setDistanceToStart();
    /// Aims at a fixed anchor: too low anchors are raised, too near ones pushed out to distanceStart.
    void setTargetToStaticObject(engine::Transform* anchor);
    /// One automatic turn step.
    void RotateCamInactive() { velocityX += xSpeed * 0.0035f; }

    bool CanRotate() const { return _canRotate; }
    bool Moving() const { return moveToObjectRoutine.IsRunning(); }

    engine::Ref<engine::Transform> target;
    float distance = 4.0f;
    float xSpeed = 2.5f;
    float ySpeed = 2.5f;
    float yMinLimit = 5.0f;
    float distanceMin = 3.0f;
    float distanceMax = 4.0f;
    float distanceStart = 8.0f;
    float _zoomSpeed = 10.0f;
    float smoothTime = 2.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float timer = 0.0f;
    float timeUntilRotate = 10.0f;
    engine::Vector3 previwsPivotRotation{0.0f};
    engine::Vector3 previwsPosition{0.0f};
    bool _canRotate = true;
    bool isInactive = false;
    bool rotating = false;
    float _offsetPossitionY = 0.0f;
    float _time = 0.0f;
    engine::Ref<engine::GameObject> UpLeftPoint;
    engine::Ref<engine::GameObject> DownRightPoint;
    engine::Ref<engine::GameObject> _pivot;
    bool canRotateGarage = true;
    bool _autoZooming = false;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void leerTouch();
    void Pinch();
    void Orbit(float step);
    void Idle();
    bool InsideTouchRectangle(const engine::Vector3& screenPoint) const;
    bool FrontOfScreens() const;
    engine::Routine TimerCount();
    engine::Routine moveTheCamToStaticObject(engine::Ref<engine::Transform> anchor, float wanted);
    engine::Transform* Pivot() const;
    void SetDepth(float d);

    engine::Ref<engine::Camera> _cameraOrbit;
    engine::Ref<engine::Camera> _cameraGUI;
    engine::Ref<engine::Transform> _targetTransform;
    engine::RoutineHandle moveToObjectRoutine;
    float _zoomGoal = 0.0f;
};
