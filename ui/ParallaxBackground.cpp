/*
 * Eases the object's local position towards a point set by the accelerometer. The first enabling
 * stores the rest position, and each frame `Update` asks `Target` for the shifted point and moves
 * part of the way there.
 */
#include "ui/ParallaxBackground.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vec3.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"

void ParallaxBackground::Reflect(engine::TypeBuilder<ParallaxBackground>& type) {
    type.Field("_inverted", &ParallaxBackground::_inverted).Field("_deltaGrade", &ParallaxBackground::_deltaGrade);
}
CITYDRIVE_REGISTER_COMPONENT(ParallaxBackground)

void ParallaxBackground::OnEnable() {
    // Storing the position again later would take a leaning position as the rest position, and the
    // background would drift.
    if (!_first) return;
    _first = false;
    _initialPosition = transform()->localPosition();
}

engine::Vector3 ParallaxBackground::Target(const engine::Vector3& initial, const glm::vec3& acc, float deltaGrade,
                                           bool inverted) {
    const float k = 0.075f * deltaGrade;
    const float x = inverted ? initial.x + acc.x * k : initial.x - acc.x * k;
    // With a `deltaGrade` of 20, k is 1.5: a reading of 0.4 on both axes moves x by -0.6 and y by
    // -0.15, or by +0.6 and +0.3 when inverted.
    const float y = initial.y + acc.y * k * (inverted ? 0.5f : -0.25f);
    return {x, y, 0.0f};
}

void ParallaxBackground::Update() {
    const glm::vec3 acc = engine::InputModule::Active().Acceleration();
    // The clamp keeps a frame longer than half a second from overshooting the target.
    const float f = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 target = Target(_initialPosition, acc, _deltaGrade, _inverted);
    transform()->SetLocalPosition(engine::Vec3::Lerp(transform()->localPosition(), target, f));
}
