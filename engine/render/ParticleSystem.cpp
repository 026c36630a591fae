/*
 * Connects a particle pool to the component life cycle and the renderer. Awake copies the authored
 * values into the pool's settings, OnEnable registers the draw source and may fire a burst, Update
 * advances the pool, and CollectDraws rebuilds the quads for the eye it is given. Awake has to run
 * before the first burst, or that burst uses the pool's default settings.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("count", &ParticleSystem::_count)
        .Field("speed", &ParticleSystem::_speed)
        .Field("speedVariation", &ParticleSystem::_speedVariation)
        .Field("life", &ParticleSystem::_life)
        .Field("lifeVariation", &ParticleSystem::_lifeVariation)
        .Field("size", &ParticleSystem::_size)
        .Field("spread", &ParticleSystem::_spread)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("endColor", &ParticleSystem::_endColor)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
}

// Overwrites whatever was set through settings() earlier; from here on the pool's settings are
// what counts, and later changes to the authored fields do not reach them.
void ParticleSystem::Awake() {
    ParticleSettings& s = _burst.settings;
    s.count = _count;
    s.speed = _speed;
    s.speedVariation = _speedVariation;
    s.life = _life;
    s.lifeVariation = _lifeVariation;
    s.size = _size;
    s.spread = _spread;
    s.gravity = _gravity;
    s.colorOverLife = ColorGradient(ToVec4(_startColor), ToVec4(_endColor));
}

ParticleSystem::ParticleSystem() : _material("Particles") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(static_cast<RenderSource*>(this));
    if (playOnEnable) Play();
}

// A negative count falls through to settings().count, which is how Play works.
void ParticleSystem::Emit(int count) { _burst.Emit(transform()->position(), transform()->forward(), count); }

void ParticleSystem::Clear() { _burst.Clear(); }

void ParticleSystem::Update() { _burst.Update(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    if (_burst.AliveCount() == 0) return;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    _burst.BuildMesh(eye.projection, v, idx);
    _mesh.Set(std::move(v), std::move(idx));
    // The item points at this component's own mesh and material, so it must not outlive the
    // component or the next refill of the mesh.
    DrawItem d;
    d.mesh = &_mesh;
    d.material = &_material;
    // The quads are built in world space, so the mesh's local box already is the world box.
    d.worldBounds = _mesh.LocalBounds();
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
