#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// One gate of the H-pattern shifter: a collider whose number is the drivetrain gear it selects.
class ShiftGearPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShiftGearPosition>& type);
    int _position = 0;
    int Position() const { return _position; }
};
