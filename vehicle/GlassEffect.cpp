/*
 * Plays out a window break in one call: pieces, push, sound, then the burst. Each part is
 * optional, and a missing reference skips just its own step. The burst keeps its world position
 * when detached, so a second call would start from the old place.
 */
#include "vehicle/GlassEffect.h"

#include "core/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"

void GlassEffect::Reflect(engine::TypeBuilder<GlassEffect>& type) {
    type.Field("_particles", &GlassEffect::_particles)
        .Field("_glasses", &GlassEffect::_glasses)
        .Field("_brokenGLass", &GlassEffect::_brokenGLass);
}

void GlassEffect::GlassCrashEffect(CarController* car) {
    if (engine::GameObject* pieces = _glasses.Get()) pieces->SetActive(true);
    engine::GameObject* burst = _particles.Get();
    // Without a burst object, this object's own position becomes the centre of the push.
    const engine::Vector3 at = burst ? burst->transform()->position() : transform()->position();
    if (engine::Rigidbody* body = car ? car->CarRigidbody() : nullptr)
        body->AddExplosionForce(kExplosionForce, at, kExplosionRadius);
    if (engine::AudioSource* sound = _brokenGLass.Get(); sound && Configuration::Instance().getSound()) sound->Play();
    if (burst) {
        burst->SetActive(true);
        // The glass stays where it burst while the car drives on.
        burst->transform()->SetParent(nullptr, true);
    }
}
