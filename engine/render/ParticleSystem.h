#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// Bursts of particles from the object's position along its forward: crash sparks, smoke,
/// celebration confetti. Particles live in world space, so a moving emitter leaves them behind.
class ParticleSystem : public Component, public RenderSource {
public:
    /// Fields: "count", "speed", "speedVariation", "life", "lifeVariation", "size", "spread", "gravity",
    /// "startColor", "endColor" (colour over life), "playOnEnable", "useUnscaledTime".
    static void Reflect(TypeBuilder<ParticleSystem>& type);
    ParticleSystem();

    ParticleSettings& settings() { return _burst.settings; }
    /// A burst when the component is enabled.
    bool playOnEnable = false;
    /// Follow real time (effects over a paused game) instead of game time.
    bool useUnscaledTime = false;

    /// One burst of settings().count particles.
    void Play() { Emit(-1); }
    /// A burst of `count` particles.
    void Emit(int count);
    /// Removes every particle.
    void Clear();
    bool isAlive() const { return _burst.AliveCount() > 0; }
    int particleCount() const { return static_cast<int>(_burst.AliveCount()); }
    const ParticleBurst& burst() const { return _burst; }
    Material& material() { return _material; }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }
    void Update() override;

private:
    ParticleBurst _burst;
    Material _material;
    Mesh _mesh;
    // As authored; copied into the settings at Awake.
    int _count = 20;
    float _speed = 5.0f;
    float _speedVariation = 0.3f;
    float _life = 1.0f;
    float _lifeVariation = 0.2f;
    float _size = 0.2f;
    float _spread = 180.0f;
    float _gravity = 0.0f;
    Color _startColor = Color::White();
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace engine
