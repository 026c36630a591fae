/*
 * Shakes an object around its resting local position with fading noise. The routine writes the
 * offset once a frame and LateUpdate applies it, so both share the offset and the position stored
 * in Awake.
 */
#include "vehicle/CameraShaker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Perlin.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraShaker::Awake() { _originalPosition = transform()->localPosition(); }

void CameraShaker::ShakeCamera(float duration, float magnitude, float speed) {
    if (!enabled() || !gameObject()->activeInHierarchy() || duration <= 0.0f) return;
    // Two live routines would both write the offset, so the old one is stopped first.
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = StartRoutine(Shake(duration, magnitude, speed));
}

engine::Routine CameraShaker::Shake(float duration, float magnitude, float speed) {
    _shaking = true;
    float elapsed = 0.0f;
    const float start = engine::Random::Global().Range(-1000.0f, 1000.0f);
    const float seedX = engine::Random::Global().Range(-32000.0f, 32000.0f);
    const float seedY = engine::Random::Global().Range(-32000.0f, 32000.0f);
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float p = std::min(elapsed / duration, 1.0f);
        const float a = start + p * speed;
        // Fades linearly to zero: magnitude 0.4 at half time gives 0.5 * 0.4 * 0.5 = 0.1 as the
        // largest offset per axis.
        const float fade = (1.0f - p) * magnitude * 0.5f;
        _offset.x = (2.0f * engine::Mathf::Clamp01(engine::Perlin::Noise(seedX, a)) - 1.0f) * fade;
        _offset.y = (2.0f * engine::Mathf::Clamp01(engine::Perlin::Noise(seedY, a)) - 1.0f) * fade;
        co_await engine::NextFrame();
    }
    _offset = engine::Vector3(0.0f);
    // LateUpdate skips a zero offset, so without this line the last displaced position would
    // remain.
    transform()->SetLocalPosition(_originalPosition);
    _shaking = false;
}

void CameraShaker::LateUpdate() {
    if (_offset == engine::Vector3(0.0f)) return;
    transform()->SetLocalPosition(_originalPosition + transform()->right() * _offset.x + transform()->up() * _offset.y);
}
