#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Settings of a burst of particles (sparks, smoke puffs, confetti).
struct ParticleSettings {
    int count = 20;              ///< particles per burst
    float speed = 5.0f;          ///< metres per second at birth
    float speedVariation = 0.3f; ///< 0..1, share of `speed` taken off at random
    float life = 1.0f;           ///< seconds
    float lifeVariation = 0.2f;  ///< 0..1, share of `life` taken off at random
    float size = 0.2f;           ///< metres across
    float spread = 180.0f;       ///< cone half-angle in degrees around the emit direction (180: all round)
    float gravity = 0.0f;        ///< metres per second squared pulling down (-Y)
    ColorGradient colorOverLife{glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
};

/// A pool of particles born in bursts and moved each step. The simulation is deterministic for a
/// seed, so headless tests and replays see the same particles.
class ParticleBurst {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float life = 1.0f;
    };

    explicit ParticleBurst(std::uint32_t seed = 1) : _state(seed ? seed : 1) {}

    ParticleSettings settings;

    /// Spawns settings.count particles (or `count` when >= 0) at `origin` around `direction`.
    void Emit(const glm::vec3& origin, const glm::vec3& direction = {0, 1, 0}, int count = -1);
    /// Ages and moves every particle by `dt` seconds; the dead are removed.
    void Update(float dt);
    /// Removes every particle.
    void Clear() { _particles.clear(); }

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t AliveCount() const { return _particles.size(); }
    /// The colour a particle has now (its gradient at age / life).
    glm::vec4 ColorOf(const Particle& p) const { return settings.colorOverLife.Evaluate(p.life > 0 ? p.age / p.life : 1.0f); }
    /// Box around every live particle (empty box at the origin when none).
    Bounds WorldBounds() const;
    /// Camera-facing quads of every particle in world space.
    void BuildMesh(const CameraProjection& eye, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;

private:
    float Random01();

    std::vector<Particle> _particles;
    std::uint32_t _state;
};

}  // namespace engine
