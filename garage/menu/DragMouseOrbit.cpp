/*
 * Orbits a camera round a pivot: drags turn the pivot, and the camera's local z holds the
 * distance. FixedUpdate gathers touches into two velocities, applies and damps them, and handles
 * pinching and idling; Update only eases automatic zooms. `_canRotate` is the gate between the
 * orbit and the scripted move to an anchor: the move closes it while it drives the pivot, and its
 * end or a dragging finger opens it.
 */
#include "garage/menu/DragMouseOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "ui/GuiManager.h"

void DragMouseOrbit::Reflect(engine::TypeBuilder<DragMouseOrbit>& type) {
    type.Field("target", &DragMouseOrbit::target)
        .Field("distance", &DragMouseOrbit::distance)
        .Field("xSpeed", &DragMouseOrbit::xSpeed)
        .Field("ySpeed", &DragMouseOrbit::ySpeed)
        .Field("yMinLimit", &DragMouseOrbit::yMinLimit)
        .Field("distanceMin", &DragMouseOrbit::distanceMin)
        .Field("distanceMax", &DragMouseOrbit::distanceMax)
        .Field("distanceStart", &DragMouseOrbit::distanceStart)
        .Field("_zoomSpeed", &DragMouseOrbit::_zoomSpeed)
        .Field("smoothTime", &DragMouseOrbit::smoothTime)
        .Field("timeUntilRotate", &DragMouseOrbit::timeUntilRotate)
        .Field("_offsetPossitionY", &DragMouseOrbit::_offsetPossitionY)
        .Field("UpLeftPoint", &DragMouseOrbit::UpLeftPoint)
        .Field("DownRightPoint", &DragMouseOrbit::DownRightPoint)
        .Field("_pivot", &DragMouseOrbit::_pivot)
        .Method("setDistanceToMax", &DragMouseOrbit::setDistanceToMax)
        .Method("setDistanceToStart", &DragMouseOrbit::setDistanceToStart)
        .Method("RotateCamInactive", &DragMouseOrbit::RotateCamInactive);
}

engine::Transform* DragMouseOrbit::Pivot() const {
    if (engine::GameObject* pivot = _pivot.Get()) return pivot->transform();
    // The parent stands in for an unassigned pivot. It can be null, so callers check the result.
    return transform()->parent();
}

void DragMouseOrbit::SetDepth(float d) {
    engine::Vector3 local = transform()->localPosition();
    local.z = d;
    transform()->SetLocalPosition(local);
}

void DragMouseOrbit::Start() {
    _cameraOrbit = GetComponent<engine::Camera>();
    if (GuiManager* gui = GuiManager::Instance()) _cameraGUI = gui->GuiCamera();
    // A 16:9 screen (1.78) gets 50 degrees, a 4:3 screen (1.33) gets 60.
    if (engine::Camera* camera = _cameraOrbit.Get()) camera->SetFieldOfView(camera->aspect() >= 1.5f ? 50.0f : 60.0f);
    StartRoutine(TimerCount());
}

engine::Routine DragMouseOrbit::TimerCount() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // Idle time grows in whole seconds, so a `timeUntilRotate` of 4.5 is reached when the
        // timer shows 5.
        if (isInactive) timer += 1.0f;
    }
}

bool DragMouseOrbit::FrontOfScreens() const {
    const GuiManager* gui = GuiManager::Instance();
    return gui == nullptr || gui->getIsFrontGui(gameObject());
}

void DragMouseOrbit::Update() {
    canRotateGarage = FrontOfScreens();
    if (!_autoZooming) return;
    if (distance == _zoomGoal) {
        _autoZooming = false;
        return;
    }
    // Covers a share of the remaining way: at 0.02 s a zoom from 10 to 5 first moves to 9.8. The
    // clamp keeps a long frame from overshooting.
    distance += (_zoomGoal - distance) * std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    // The easing alone only creeps towards the goal; this snap makes the equality test above end
    // the zoom.
    if (std::abs(distance - _zoomGoal) < 1e-4f) distance = _zoomGoal;
}

void DragMouseOrbit::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    canRotateGarage = FrontOfScreens();
    if (canRotateGarage) leerTouch();
    if (target.Get() && _canRotate) {
        Pinch();
        Orbit(step);
    }
    Idle();
}

void DragMouseOrbit::Pinch() {
    const engine::Input& input = engine::InputModule::Active();
    if (input.TouchCount() != 2 || !canRotateGarage) return;
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
    // A pinch cancels the automatic zoom, which would otherwise pull the distance back to its
    // goal.
    _autoZooming = false;
    const float now = glm::length(a.position - b.position);
    // Subtracting each finger's last movement gives the gap before it; only the direction of the
    // change counts, not its size.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float change = engine::Time::fixedDeltaTime() * _zoomSpeed;
    distance += now > before ? -change : change;  // fingers apart: closer
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when setMaxDistance was given a small value.
    distance = std::clamp(distance, distanceMin, std::max(distanceMin, distanceMax));
}

void DragMouseOrbit::Orbit(float step) {
    // Counts orbiting time only; leerTouch ignores drags until it passes 0.2 seconds.
    _time += step;
    if (engine::Transform* pivot = Pivot()) {
        const engine::Vector3 angles = pivot->localEulerAngles();
        float pitch = angles.x + velocityY;
        // A limit blocks only movement further outwards, so a pivot already beyond it can still
        // turn back. A blocked step keeps the old pitch instead of moving to the limit.
        const bool tooLow = velocityY < 0.0f && pitch < kPitchLow;
        const bool tooHigh = velocityY > 0.0f && pitch > kPitchHigh;
        if (tooLow || tooHigh) pitch = angles.x;
        pivot->SetLocalEulerAngles({pitch, angles.y + velocityX, 0.0f});
    }
    SetDepth(distance);
    // With a step of 0.02 and a `smoothTime` of 5, k is 0.1 and a velocity of 10 drops to 9, so
    // the view glides to rest after a drag.
    const float k = std::clamp(step * smoothTime, 0.0f, 1.0f);
    velocityX += (0.0f - velocityX) * k;
    velocityY += (0.0f - velocityY) * k;
}

void DragMouseOrbit::Idle() {
    const engine::Input& input = engine::InputModule::Active();
    engine::Transform* pivot = Pivot();
    if (input.TouchCount() > 0 || input.AnyKeyDown()) {
        // The pose is put back only if the view had been turning by itself, so this must run
        // before `rotating` is cleared.
        if (rotating && pivot) {
            pivot->SetLocalEulerAngles(previwsPivotRotation);
            transform()->SetLocalPosition(previwsPosition);
        }
        timer = 0.0f;
        isInactive = false;
        rotating = false;
        return;
    }
    // Lets TimerCount add to the timer.
    isInactive = true;
    if (timer >= timeUntilRotate) {
        rotating = true;
        RotateCamInactive();
    } else if (pivot) {
        // Saved on every step while waiting, so the pose restored later is the last one before the
        // idle turn began.
        previwsPivotRotation = pivot->localEulerAngles();
        previwsPosition = transform()->localPosition();
    }
}

bool DragMouseOrbit::InsideTouchRectangle(const engine::Vector3& screenPoint) const {
    const engine::GameObject* upLeft = UpLeftPoint.Get();
    const engine::GameObject* downRight = DownRightPoint.Get();
    const engine::Camera* gui = _cameraGUI.Get();
    // Without its corners (or the interface camera) the whole screen turns the view.
    if (!upLeft || !downRight || !gui) return true;
    // The touch is compared with the corners in the interface camera's world space; a point
    // exactly on an edge is outside.
    const engine::Vector3 origin = gui->ScreenPointToRay(screenPoint).origin;
    const engine::Vector3 ul = upLeft->transform()->position();
    const engine::Vector3 dr = downRight->transform()->position();
    return origin.x > ul.x && origin.x < dr.x && origin.y > dr.y && origin.y < ul.y;
}

void DragMouseOrbit::leerTouch() {
    const GuiManager* gui = GuiManager::Instance();
    if (gui && gui->GetButtonCarPressed()) return;
    if (_time <= 0.2f) return;
    const engine::Input& input = engine::InputModule::Active();
    // Two fingers belong to Pinch.
    if (input.TouchCount() > 1) return;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        if (touch.phase != engine::TouchPhase::Moved) continue;
        // Set before the rectangle test, so even a drag outside it reopens the orbit, though it
        // adds no velocity.
        _canRotate = true;
        if (!InsideTouchRectangle({touch.position.x, touch.position.y, 0.0f})) continue;
        // The sideways turn grows with the distance: the same drag turns twice as fast at 8 as at
        // 4. The pitch has no such factor.
        velocityX += xSpeed * touch.deltaPosition.x * kPointerAxisScale * distance * 0.0035f;
        velocityY += ySpeed * touch.deltaPosition.y * kPointerAxisScale * 0.02f;
    }
}

void DragMouseOrbit::SetCameraToPosition(engine::Transform* anchor, float wantedDistance) {
    // The running move is stopped first, so two routines never drive the pivot at once.
    StopRoutine(moveToObjectRoutine);
    if (!anchor) return;
    moveToObjectRoutine = StartRoutine(moveTheCamToStaticObject(anchor, wantedDistance));
}

engine::Routine DragMouseOrbit::moveTheCamToStaticObject(engine::Ref<engine::Transform> anchor, float wanted) {
    _canRotate = false;
    _targetTransform = nullptr;
    engine::Transform* pivot = Pivot();
    engine::Transform* goal = anchor.Get();
    if (!pivot || !goal) {
        _canRotate = true;
        co_return;
    }
    float t = 0.0f;
    const float startDistance = distance;
    const engine::Quaternion startRotation = pivot->rotation();
    const engine::Quaternion endRotation = engine::Quat::LookRotation(goal->position() - pivot->position());
    while (t < 1.0f) {
        // Pivot and target are resolved again on each pass, since either may disappear during a
        // wait.
        if (engine::Transform* p = Pivot()) p->SetRotation(engine::Quat::Slerp(startRotation, endRotation, t));
        distance = startDistance + (wanted - startDistance) * std::clamp(t, 0.0f, 1.0f);
        SetDepth(distance);
        if (engine::Transform* aim = target.Get())
            transform()->LookAt(aim->position() + engine::Vector3(0.0f, _offsetPossitionY, 0.0f));
        // At a fixed step of 0.02 the move takes about 50 passes, one for each NextFrame.
        t += engine::Time::fixedDeltaTime();
        co_await engine::NextFrame();
    }
    // Speed left from an earlier drag is dropped, or the orbit would turn away from the anchor
    // once the gate opens.
    velocityX = 0.0f;
    velocityY = 0.0f;
    _canRotate = true;
}

void DragMouseOrbit::setMaxDistance(float d) { distanceMax = std::min(d, kMaxDistance); }

void DragMouseOrbit::setDistanceToMax() {
    _autoZooming = true;
    // The goal is taken now; a later setMaxDistance does not move it.
    _zoomGoal = distanceMax;
}

void DragMouseOrbit::setDistanceToStart() {
    _autoZooming = true;
    _zoomGoal = distanceStart;
}

void DragMouseOrbit::setTargetToStaticObject(engine::Transform* anchor) {
    _canRotate = false;
    if (!anchor) return;
    engine::Vector3 p = anchor->position();
    if (p.y < yMinLimit) p.y = yMinLimit / 2.0f;
    if (const engine::Transform* aim = target.Get()) {
        const engine::Vector3 centre = aim->position();
        const engine::Vector3 away = p - centre;
        const float length = glm::length(away);
        // An anchor practically on the target has no direction to push along, and the division
        // below would be by nearly zero. Otherwise a near anchor is pushed outwards: 3 away with a
        // `distanceStart` of 6 doubles the offset, while one further out stays.
        if (length < 0.00001f) p = centre;
        else if (length < distanceStart) p = centre + away * (distanceStart / length);
    }
    // This moves the anchor object itself, not just a copy of its position.
    anchor->SetPosition(p);
    _targetTransform = anchor;
    setDistanceToStart();
}
