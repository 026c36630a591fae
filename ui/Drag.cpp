/*
 * Moves a list container along one axis by writing its local position from touches, arrow nudges,
 * the wheel, the glide and the spring-back. In `Update` the glide steps first, then the first
 * touch goes to `Press`, `Hold` or `ResetFlags`, then the wheel acts. `Press` records where the
 * container was grabbed, `Hold` turns pointer movement into position and velocity, and after
 * release `InertiaStep` uses up that velocity. `ElasticReturn` waits while a finger holds the list
 * and ends the glide at a limit.
 */
#include "ui/Drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vec3.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "ui/InterfaceCamera.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
/// Below this time scale the game is paused (the pause screen's 0.0001).
constexpr float kPausedScale = 0.1f;
}  // namespace

void Drag::Reflect(engine::TypeBuilder<Drag>& type) {
    type.Field("_HorizontalSlider", &Drag::_HorizontalSlider)
        .Field("_VerticalSlider", &Drag::_VerticalSlider)
        .Field("limitLeft", &Drag::limitLeft)
        .Field("limitRight", &Drag::limitRight)
        .Field("SmoothTime", &Drag::SmoothTime)
        .Field("UpLeftPoint", &Drag::UpLeftPoint)
        .Field("DownRightPoint", &Drag::DownRightPoint)
        .Field("MouseWheelDrag", &Drag::MouseWheelDrag)
        .Field("zPosition", &Drag::zPosition)
        .Field("_activeInput", &Drag::_activeInput)
        .Method("OnPointerUp", &Drag::OnPointerUp);
}
CITYDRIVE_REGISTER_COMPONENT(Drag)

void Drag::Awake() {
    // Corners that are not assigned are created at world positions that span x from -4.5 to 4.5
    // and y from -5.5 to 4.5.
    if (!UpLeftPoint) {
        UpLeftPoint = engine::GameObject::Create("PointerDrag");
        UpLeftPoint->transform()->SetPosition({-4.5f, 4.5f, 0.0f});
    }
    if (!DownRightPoint) {
        DownRightPoint = engine::GameObject::Create("PointerDrag");
        DownRightPoint->transform()->SetPosition({4.5f, -5.5f, 0.0f});
    }
    // Both cases are only logged and the component still runs: `Axis()` gives y when both flags
    // are set and x when neither is.
    if (_HorizontalSlider && _VerticalSlider) engine::Log::Error("Selecciona solo un tipo de slider a la vez");
    if (!_HorizontalSlider && !_VerticalSlider) engine::Log::Error("Selecciona un tipo de slider");
}

void Drag::OnEnable() {
    if (!_cameraTaken) {
        _cameraTaken = true;
        _camera = InterfaceCamera::Find();
        dragging = false;
        mouseDown = glm::vec2(0.0f);
    }
    // Runs on every enable, so a drag cut short by disabling does not resume.
    ResetFlags();
}

void Drag::OnDestroy() {
    // The corners are destroyed with the list, assigned ones as well as created ones, so they must
    // not be shared with another list.
    if (engine::GameObject* corner = UpLeftPoint.Get()) Destroy(corner);
    if (engine::GameObject* corner = DownRightPoint.Get()) Destroy(corner);
}

void Drag::ResetFlags() {
    initDragInRectangle = false;
    isdraging = false;
    desactiveBtns = false;
    dragging = false;
    underInertia = true;  // the glide goes on from the last drag frame's speed
}

void Drag::OnPointerUp() { ResetFlags(); }

void Drag::CenterOnTarget(float target) {
    engine::Vector3 p = transform()->localPosition();
    p[Axis()] = -target;
    transform()->SetLocalPosition(p);
}

void Drag::setPointerDragUpPosition(const engine::Vector3& localPosition) {
    if (engine::GameObject* corner = UpLeftPoint.Get()) corner->transform()->SetLocalPosition(localPosition);
}

void Drag::setPointerDragDownPosition(const engine::Vector3& worldPosition) {
    if (engine::GameObject* corner = DownRightPoint.Get()) corner->transform()->SetPosition(worldPosition);
}

void Drag::setPointerDragDownPositionX(float localX) {
    if (engine::GameObject* corner = DownRightPoint.Get()) {
        engine::Vector3 p = corner->transform()->localPosition();
        p.x = localX;
        corner->transform()->SetLocalPosition(p);
    }
}

void Drag::pressDragButton(int direction) {
    engine::Vector3 p = transform()->localPosition();
    p.x += 0.5f * static_cast<float>(direction);
    transform()->SetLocalPosition(p);
    // A velocity of 0.2 and direction 1 give 1.1, which the glide then caps at 1. This does not
    // start a glide; it only feeds one that is still running.
    velocity.x = velocity.x * 2.0f + 0.7f * static_cast<float>(direction);
}

// Compares the pointer's world x and y with the corners, edges included, and ignores depth. It is
// false without a camera, which is why `Press` and `Hold` may use the camera unchecked after it
// succeeds.
bool Drag::InRectangle(glm::vec2 pointer) const {
    const engine::Camera* camera = _camera.Get();
    const engine::GameObject* upLeft = UpLeftPoint.Get();
    const engine::GameObject* downRight = DownRightPoint.Get();
    if (!camera || !upLeft || !downRight) return false;
    const engine::Vector3 origin = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}).origin;
    const engine::Vector3 ul = upLeft->transform()->position();
    const engine::Vector3 dr = downRight->transform()->position();
    return origin.x >= ul.x && origin.x <= dr.x && origin.y >= dr.y && origin.y <= ul.y;
}

void Drag::Update() {
    if (!_activeInput) return;
    InertiaStep();
    const engine::Input& input = engine::InputModule::Active();
    // The pointer: the first finger (the mouse's held button arrives as one).
    if (input.TouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began: Press(touch.position); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: Hold(touch.position); break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: ResetFlags(); break;
        }
    }
    const float wheel = input.MouseScrollDelta().y;
    if (wheel < 0.0f) WheelStep(1);
    else if (wheel > 0.0f) WheelStep(-1);
    // With the time scale near zero a vertical list springs back here on unscaled time, and
    // `FixedUpdate` skips it.
    if (_VerticalSlider && engine::Time::timeScale() < kPausedScale) ElasticReturn(engine::Time::unscaledDeltaTime());
}

void Drag::FixedUpdate() {
    if (_HorizontalSlider || engine::Time::timeScale() > kPausedScale) ElasticReturn(engine::Time::fixedDeltaTime());
}

void Drag::Press(glm::vec2 pointer) {
    if (InRectangle(pointer)) {
        const engine::Camera* camera = _camera.Get();
        initDragInRectangle = true;
        desactiveBtns = false;
        time = 0.0f;
        const engine::Vector3 local = transform()->localPosition();
        screenPoint = camera->WorldToScreenPoint(local);
        const engine::Vector3 grab = _VerticalSlider ? engine::Vector3(screenPoint.x, pointer.y, screenPoint.z)
                                                     : engine::Vector3(pointer.x, screenPoint.y, screenPoint.z);
        // Keeps the gap between container and finger so the list does not jump to the pointer: a
        // container at y 2 grabbed at world y 0.5 has offset 1.5, and a finger at 1 moves it to
        // 2.5.
        offset = local - camera->ScreenToWorldPoint(grab);
        underInertia = false;
        isdraging = true;
        mouseDown = pointer;
        dragging = false;
    }
    // Any press stops the glide, inside the rectangle or not.
    velocity = engine::Vector3(0.0f);
}

void Drag::Hold(glm::vec2 pointer) {
    if (!initDragInRectangle || !InRectangle(pointer)) return;  // outside, the list stays frozen
    const int axis = Axis();
    // The threshold counts only until the drag begins. Pressed at 300, a pointer at 310 does
    // nothing and one at 311 starts the drag; after that the finger may return close to 300 and
    // the list still follows.
    if (!dragging && std::fabs(pointer[axis] - mouseDown[axis]) <= kDragThreshold) return;
    dragging = true;
    const engine::Camera* camera = _camera.Get();
    curScreenPoint = axis == 1 ? engine::Vector3(screenPoint.x, pointer.y, screenPoint.z)
                               : engine::Vector3(pointer.x, screenPoint.y, screenPoint.z);
    const engine::Vector3 next = camera->ScreenToWorldPoint(curScreenPoint) + offset;
    // Overwritten on each drag frame, so the glide starts with the last frame's step. A finger
    // that rests before lifting leaves zero and no glide.
    velocity = next - curPosition;
    curPosition = next;
    // The other axis keeps the container's current coordinate, so the list moves along its own
    // axis only.
    curPosition[1 - axis] = transform()->localPosition()[1 - axis];
    curPosition.z = 0.0f;
    transform()->SetLocalPosition({curPosition.x, curPosition.y, zPosition});
    desactiveBtns = true;
}

void Drag::InertiaStep() {
    // The timer is held at zero while no glide runs, so each release starts with the full
    // `SmoothTime`.
    if (!underInertia || time > SmoothTime) {
        underInertia = false;
        time = 0.0f;
        return;
    }
    const int axis = Axis();
    if (velocity[axis] != 0.0f) {
        const float speed = std::clamp(velocity[axis], -1.0f, 1.0f);
        velocity = engine::Vector3(0.0f);
        velocity[axis] = speed;
        transform()->SetLocalPosition(transform()->localPosition() + velocity);
        // The fade compounds from frame to frame and grows with time: a speed of 3 is capped at 1,
        // and at time 0.2 it leaves 0.8 for the next frame.
        velocity *= 1.0f - Clamp01(time);
    }
    const bool paused = _VerticalSlider && engine::Time::timeScale() < kPausedScale;
    time += paused ? engine::Time::unscaledDeltaTime() : engine::Time::smoothDeltaTime();
}

void Drag::ElasticReturn(float step) {
    if (isdraging) return;
    const int axis = Axis();
    const float rate = _HorizontalSlider ? 5.0f : 2.5f;
    auto pull = [&](float bound, float& factor, bool below) {
        engine::Vector3 p = transform()->localPosition();
        // Standing exactly on the bound counts as beyond it, so a glide ends there; the factor
        // resets only once the list is strictly inside.
        const bool beyond = below ? p[axis] <= bound : p[axis] >= bound;
        if (!beyond) {
            factor = 0.0f;
            return;
        }
        p.z = zPosition;
        engine::Vector3 target = p;
        target[axis] = bound;
        p = engine::Vec3::Lerp(p, target, Clamp01(factor));
        // The pull never carries the list past its bound.
        if (below ? p[axis] > bound : p[axis] < bound) p[axis] = bound;
        transform()->SetLocalPosition(p);
        underInertia = false;
        time = 0.0f;
        // The pull speeds up as the factor grows. With a step of 0.02 and a rate of 2.5 it gains
        // 0.008 per call: the first call moves nothing, the second closes 0.8% of the remaining
        // gap, the third 1.6%.
        factor += step / rate;
    };
    pull(limitLeft, timeLerpLeft, true);
    pull(limitRight, timeLerpRight, false);
}

void Drag::WheelStep(int direction) {
    engine::Vector3 p = transform()->localPosition();
    // The wheel works only strictly between the limits, but one step may overshoot: with an upper
    // limit of 10, a list at 9.5 goes to 10.25 and `ElasticReturn` brings it back.
    if (p[Axis()] <= limitLeft || p[Axis()] >= limitRight) return;
    p[Axis()] += MouseWheelDrag * static_cast<float>(direction);
    transform()->SetLocalPosition(p);
}
