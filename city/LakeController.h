#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
template <class T> class TypeBuilder;
}  // namespace engine

/// Water that brakes: while the player's car ("Car") is in its trigger, a car faster than 5 m/s
/// loses 5 % of its speed every frame.
class LakeController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LakeController>& type);

    static constexpr float kKeptSpeed = 5.0f;
    static constexpr float kBrakeFactor = 0.95f;

    /// Whether the water is braking a car now.
    bool braking() const { return _collision; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> _carRigidbody;
    bool _collision = false;
};
