#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "vehicle/IRotateCameraButton.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

/// A button dragged sideways to turn the chase camera: while it is dragged the camera rig turns
/// the view the way of the drag and catches up at a rate set by the car's speed at the last
/// release. Released, it goes back to its place, and the turning ends a second later.
///
/// It lives on the HUD canvas: positions are canvas points (the canvas is the interface camera's
/// picture), kept in the button's `anchoredPosition` frame.
class ButtonRotCamera : public engine::Component,
                        public IRotateCameraButton,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    static void Reflect(engine::TypeBuilder<ButtonRotCamera>& type);

    static constexpr float kStopDelay = 1.0f;

    engine::Ref<engine::Camera> _camera;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 currentPos{0.0f};
    bool buttonVisible = true;
    float carVelocity = 0.09f;
    bool isMoving = false;
    float yRotation = 0.0f;
    bool isRotating = false;

    /// The catch-up factor for the car's speed in km/h: round(kmh) / 200 within 0.09 .. 0.7.
    static float CatchUp(float kmh);

    float YawOffset() const override { return yRotation; }
    bool IsRotating() const override { return isRotating; }
    float ReturnRate() const override { return carVelocity; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Release();
    void Resumed();
    bool FingerX(const engine::PointerEventData& e, float& x) const;
    void MoveTo(const engine::Vector3& p);
    engine::Vector3 Position() const;

    bool _enabledOnce = false;
    bool _subscribed = false;
};
