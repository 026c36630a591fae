#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <class T> class TypeBuilder;
}

/// The look of an access point: rings that grow and fade over and over, an indicator bobbing above,
/// the whole turned toward the camera on its yaw and set down on the ground once.
class AccessMissionAnimation : public engine::Component {
public:
    /// One growing ring: its sprite, its glow and where it is in its cycle (0..1).
    struct Ring {
        engine::Ref<engine::SpriteRenderer> _ring;
        engine::Ref<engine::SpriteRenderer> _glow;
        float _timer = 0.0f;

        template <class V> static void Members(V&& visit) {
            visit("_ring", &Ring::_ring);
            visit("_glow", &Ring::_glow);
            visit("_timer", &Ring::_timer);
        }
    };

    static void Reflect(engine::TypeBuilder<AccessMissionAnimation>& type);

    /// Takes the run's main camera to face.
    void SetCamera();
    /// Sets the opacity of the ring's two sprites, keeping their colours.
    static void SetAlpha(Ring& ring, float alpha);
    /// A ring's opacity at `timer` in its cycle: up over 0..0.3, full, down over 0.7..1.
    static float RingAlpha(float timer);
    /// The indicator's triangle wave (0 -> 1 -> 0 every 2 units of `t`).
    static float Wave(float t);

    std::vector<Ring> _rings;
    float _minScale = 0.5f;
    float _maxScale = 2.0f;
    float _velocity = 2.0f;
    engine::Ref<engine::Transform> _indicatorObj;
    float _indicatorMoveOffset = 1.0f;
    float _indicatorMoveSpeed = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Ground();

    float _timeLerpIndicator = 0.0f;
    float _indicatorInitialPos = 0.0f;
    bool _grounded = false;
    engine::Ref<engine::Transform> _cameraTransform;
};
