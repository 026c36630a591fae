#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
class Transform;
class Wheel;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The blob shadow under a car: a sprite from the template registry's car-shadow template, laid on
/// the ground below the car each frame, turned with the car and faded by height and ground slope.
///
/// The component sits on an object at the car's underside (the templates' "ShadowProbe"), whose
/// position, axes and yaw stand for the car's in the rules below: the probe ray starts half a metre
/// above it and reaches a quarter metre below.
class CarShadow : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarShadow>& type);

    /// Layers the ground ray sees (the car's own layer should be left out).
    std::uint32_t _layer = 0xFFFFFFFFu;

    static constexpr float kRayLift = 0.5f;
    static constexpr float kRayBack = 1.0f;
    static constexpr float kRayLength = 0.7501f;
    static constexpr float kGroundLift = 0.056f;
    /// The shadow shows only while the car's nose pitches against the ground by more than this
    /// (difference of the forward vectors' vertical components).
    static constexpr float kTiltThreshold = 0.16f;

    /// The shadow's opacity for the car's height above the ground and the ground's slope in degrees.
    static float Alpha(float heightAboveGround, float slopeDegrees);
    /// Degrees between the world up and `normal` (0 for a degenerate normal).
    static float SlopeAngle(const engine::Vector3& normal);

    /// The laid shadow's transform and sprite (null when the registry has no shadow template).
    engine::Transform* Shadow() const;
    engine::SpriteRenderer* Renderer() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Bind();
    void FitToCollider();

    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<CarController> _car;
    engine::Ref<engine::BoxCollider> _collider;
    std::vector<engine::Wheel*> _wheels;
    bool _enabledOnce = false;
};
