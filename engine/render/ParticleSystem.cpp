#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ParticleSystem::ParticleSystem() : _material("Particles") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(static_cast<RenderSource*>(this));
    if (playOnEnable) Play();
}

void ParticleSystem::Emit(int count) { _burst.Emit(transform()->position(), transform()->forward(), count); }

void ParticleSystem::Clear() { _burst.Clear(); }

void ParticleSystem::Update() { _burst.Update(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    if (_burst.AliveCount() == 0) return;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    _burst.BuildMesh(eye.projection, v, idx);
    _mesh.Set(std::move(v), std::move(idx));
    DrawItem d;
    d.mesh = &_mesh;
    d.material = &_material;
    d.worldBounds = _mesh.LocalBounds();
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
