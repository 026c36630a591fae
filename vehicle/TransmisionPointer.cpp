/*
 * Passes gate contacts of the knob on to its shifter. ShiftGear::OnEnable must have called
 * setShiftGear first; until then contacts are dropped, as are colliders without a
 * ShiftGearPosition on their own object.
 */
#include "vehicle/TransmisionPointer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/ShiftGearPosition.h"

void TransmisionPointer::setShiftGear(ShiftGear* shifter) { _sifhtGear = shifter; }

ShiftGear* TransmisionPointer::Shifter() const { return _sifhtGear.Get(); }

void TransmisionPointer::OnTriggerEnter(engine::Collider& other) {
    ShiftGear* shifter = _sifhtGear.Get();
    if (shifter == nullptr) return;
    if (const auto* gate = other.gameObject()->GetComponent<ShiftGearPosition>()) shifter->setPointerPosition(gate->Position());
}
