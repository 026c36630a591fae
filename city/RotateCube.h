#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Turns its object about its own up axis at 50 degrees a second.
class RotateCube : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotateCube>& type);

    static constexpr float kDegreesPerSecond = 50.0f;

protected:
    void Update() override;
};
