#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}  // namespace engine
class ShiftGear;

/// The shifter's knob: when its trigger reaches a gate, the shifter selects that gate's gear.
class TransmisionPointer : public engine::Component {
public:
    void setShiftGear(ShiftGear* shifter);
    ShiftGear* Shifter() const;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<ShiftGear> _sifhtGear;
};
