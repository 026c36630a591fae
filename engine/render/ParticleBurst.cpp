/*
 * Simulates short-lived particles and turns them into camera-facing quads. Emit appends to one
 * pool, Update ages, moves and prunes it, and WorldBounds and BuildMesh read what is left. Speed
 * and life are fixed at birth, while size, colour and gravity are read from `settings` on use, so
 * changing those alters particles already in flight.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Billboard.h"

namespace engine {

// Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1). A zero state
// would stay zero for good, which is why the constructor swaps seed 0 for 1.
float ParticleBurst::Random01() {
    // xorshift32: small, fast and the same on every platform.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Emit(const glm::vec3& origin, const glm::vec3& direction, int count) {
    const int n = std::clamp(count >= 0 ? count : settings.count, 0, 100000);
    glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // An orthonormal frame around the axis to spread the cone in.
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The helper is never near-parallel to the axis, as that cross product would be too short to
    // normalise.
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 w = glm::cross(axis, u);
    // Spread 60 gives 0.5, so c runs from 0.5 to 1; spread 180 gives -1 and covers the whole
    // sphere.
    const float cosMax = std::cos(glm::radians(std::clamp(settings.spread, 0.0f, 180.0f)));
    for (int i = 0; i < n; ++i) {
        // Uniform over the spherical cap: cos(theta) uniform in [cosMax, 1].
        const float c = 1.0f - Random01() * (1.0f - cosMax);
        const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
        const float phi = 2.0f * std::numbers::pi_v<float> * Random01();
        const glm::vec3 dir = axis * c + (u * std::cos(phi) + w * std::sin(phi)) * s;
        Particle p;
        p.position = origin;
        // Each particle takes four random draws (c, phi, speed, life); reordering them changes
        // what a seed produces.
        p.velocity = dir * settings.speed * (1.0f - std::clamp(settings.speedVariation, 0.0f, 1.0f) * Random01());
        p.life = std::max(1e-3f, settings.life * (1.0f - std::clamp(settings.lifeVariation, 0.0f, 1.0f) * Random01()));
        _particles.push_back(p);
    }
}

void ParticleBurst::Update(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.life; }),
                     _particles.end());
}

Bounds ParticleBurst::WorldBounds() const {
    if (_particles.empty()) return Bounds();
    Bounds b(_particles[0].position, glm::vec3(0.0f));
    for (const Particle& p : _particles) b.Encapsulate(p.position);
    return Bounds(b.Center(), b.Size() + glm::vec3(settings.size));
}

void ParticleBurst::BuildMesh(const CameraProjection& eye, std::vector<Vertex>& vertices,
                              std::vector<std::uint32_t>& indices) const {
    for (const Particle& p : _particles) {
        Billboard::AddQuad(vertices, indices, eye, p.position, glm::vec2(settings.size), ColorOf(p));
    }
}

}  // namespace engine
