#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Input;
template <class T> class TypeBuilder;
}  // namespace engine

/// Scrolls a 3D list container along one axis under the player's finger: a drag that starts
/// inside the touch rectangle (between `UpLeftPoint` and `DownRightPoint`) and goes more than
/// 10 pixels moves the container; after release it glides on (at most 1 unit a frame) and, pushed
/// beyond `limitLeft` or `limitRight`, springs back. The mouse wheel steps it. While the time scale
/// is almost 0 (the pause screen) a vertical list glides and springs back on real time.
///
/// The list's own buttons ask `isDragging()` to tell a scroll from a tap.
class Drag : public engine::Component {
public:
    /// Pixels a finger must move along the axis before the list follows it.
    static constexpr float kDragThreshold = 10.0f;

    static void Reflect(engine::TypeBuilder<Drag>& type);

    /// True from the first frame a drag moved the list until the finger is lifted.
    bool isDragging() const { return desactiveBtns; }
    /// Puts the container's coordinate on the axis at minus `target`.
    void CenterOnTarget(float target);
    void setUpPosition(float value) { limitLeft = value; }
    void setDownPosition(float value) { limitRight = value; }
    void setPointerDragUpPosition(const engine::Vector3& localPosition);
    void setPointerDragDownPosition(const engine::Vector3& worldPosition);
    void setPointerDragDownPositionX(float localX);
    /// An arrow's nudge along x by half `direction`, which also strengthens the glide.
    void pressDragButton(int direction);
    /// Ends a drag as a release does.
    void OnPointerUp();

    bool VerticalSlider() const { return _VerticalSlider; }
    bool ActiveInput() const { return _activeInput; }
    void SetActiveInput(bool on) { _activeInput = on; }
    float LimitUp() const { return limitLeft; }
    float _limitDown() const { return limitRight; }
    void SetLimitLeft(float value) { limitLeft = value; }
    void SetLimitRight(float value) { limitRight = value; }
    /// The elastic-return factors towards the lower and the upper bound.
    float TimeLerpLeft() const { return timeLerpLeft; }
    float TimeLerpRight() const { return timeLerpRight; }
    const engine::Vector3& Velocity() const { return velocity; }
    bool UnderInertia() const { return underInertia; }

    bool _HorizontalSlider = false;
    bool _VerticalSlider = false;
    float limitLeft = 0.0f;
    float limitRight = 0.0f;
    float SmoothTime = 0.0f;
    engine::Ref<engine::GameObject> UpLeftPoint;
    engine::Ref<engine::GameObject> DownRightPoint;
    float MouseWheelDrag = 0.75f;
    float zPosition = 0.0f;
    bool _activeInput = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    int Axis() const { return _VerticalSlider ? 1 : 0; }
    void ResetFlags();
    bool InRectangle(glm::vec2 pointer) const;
    void Press(glm::vec2 pointer);
    void Hold(glm::vec2 pointer);
    void InertiaStep();
    void ElasticReturn(float step);
    void WheelStep(int direction);

    engine::Ref<engine::Camera> _camera;
    bool _cameraTaken = false;
    engine::Vector3 screenPoint{0.0f};
    engine::Vector3 offset{0.0f};
    engine::Vector3 curScreenPoint{0.0f};
    engine::Vector3 curPosition{0.0f};
    engine::Vector3 velocity{0.0f};
    glm::vec2 mouseDown{0.0f};
    bool underInertia = false;
    bool isdraging = false;
    bool desactiveBtns = false;
    bool dragging = false;
    bool initDragInRectangle = false;
    float time = 0.0f;
    float timeLerpLeft = 0.0f;
    float timeLerpRight = 0.0f;
};
