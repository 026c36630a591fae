#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class GuiJoystick;
class ShiftGearPosition;

/// A 3D H-pattern gear shifter: the finger drags the knob along the cross corridor or up and down
/// its current column; when the knob's trigger reaches a gate, that gate's gear is selected (through
/// the linked touch driving screen) and the knob snaps onto the gate.
class ShiftGear : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShiftGear>& type);

    std::vector<engine::Ref<ShiftGearPosition>> _gears;
    engine::Ref<engine::GameObject> _pointer;
    engine::Ref<GuiJoystick> _guiJoystick;
    std::uint32_t _LayerMask = 0xFFFFFFFFu;

    static constexpr float kRayLength = 20.0f;

    /// Puts the knob on the first gate numbered `gear` and selects that gear through the linked
    /// screen; does nothing when no gate has that number.
    void setPointerPosition(int gear);
    /// The knob's x for a drag `dx` from the shifter's centre at height `dy` while the knob's local
    /// x is `knobX`; nothing when the drag leaves the corridor and the knob's column.
    static std::optional<float> GateX(float dx, float dy, float knobX);
    /// The knob's y for a drag at height `dy`.
    static float GateY(float dy);
    bool CanMove() const { return _canMove; }
    engine::Camera* GuiCamera() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PointerDown(const engine::Vector3& screen);
    void PointerMove(const engine::Vector3& screen);

    engine::Ref<engine::Camera> _GuiCamera;
    bool _canMove = false;
    bool _enabledOnce = false;
};
