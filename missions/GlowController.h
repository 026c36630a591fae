#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Material;
}

/// Fades a checkpoint's or park zone's glow by the player's distance: clear next to the car, half
/// opaque from half the distance limit outward, so the goal stands out from afar without hiding it.
class GlowController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GlowController>& type);

    /// Takes the player's car and the glow's material; tries again every 0.1 s until the car exists.
    void setCarTransform();
    /// Sets the glow's colour: the fixed faint red of a final glow, otherwise its colour at `alpha`.
    void setColor(float alpha);

    float Alpha() const { return alpha; }
    float MaxDistance() const { return _maxDistance; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _carTransform;
    engine::Material* _glow = nullptr;
    bool colorRedFinal = false;
    bool _isParkZone = false;
    float _maxDistance = 200.0f;
    float alpha = 0.0f;
};
