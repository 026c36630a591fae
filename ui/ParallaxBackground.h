#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A background that leans with the device: its local position eases (at twice the frame time)
/// towards its first position shifted against the accelerometer's tilt, `_deltaGrade` setting how
/// far; `_inverted` shifts with the tilt instead.
class ParallaxBackground : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ParallaxBackground>& type);

    /// Where the position eases to for an accelerometer reading `acc` from `initial`.
    static engine::Vector3 Target(const engine::Vector3& initial, const glm::vec3& acc, float deltaGrade, bool inverted);

    bool _inverted = false;
    float _deltaGrade = 20.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _first = true;
    engine::Vector3 _initialPosition{0.0f};
};
