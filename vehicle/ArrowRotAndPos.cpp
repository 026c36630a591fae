/*
 * Turns a guidance arrow to a given heading and adds a tilt chosen from that heading. RotateArrow
 * is meant to be called repeatedly, as each call moves only part of the way. Enabling the
 * component makes the next call jump straight to its target.
 */
#include "vehicle/ArrowRotAndPos.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/HudGame.h"

namespace {
// The angle is local at every level, so it adds up down the tree: with 10 degrees, a child of the
// root ends up pitched by 20. Local yaw and roll are reset to zero.
void SetHierarchy(engine::Transform& t, float xAngle) {
    t.SetLocalEulerAngles({xAngle, 0.0f, 0.0f});
    for (int i = 0; i < t.childCount(); ++i) SetHierarchy(*t.GetChild(i), xAngle);
}
}  // namespace

void ArrowRotAndPos::Reflect(engine::TypeBuilder<ArrowRotAndPos>& type) {
    type.Field("xAngle", &ArrowRotAndPos::xAngle)
        .Field("rotationSpeed", &ArrowRotAndPos::rotationSpeed)
        .Field("zRotRange", &ArrowRotAndPos::zRotRange)
        .Field("zRotToCam", &ArrowRotAndPos::zRotToCam)
        .Field("xRotToCam", &ArrowRotAndPos::xRotToCam)
        .Field("arrowModel", &ArrowRotAndPos::arrowModel);
}

void ArrowRotAndPos::OnEnable() {
    // Set before the early return, so the jump applies in Freeride and Race as well, where the
    // model's own angles are kept.
    _snap = true;
    const eMission type = HudGame::MissionType();
    if (type == eMission::Freeride || type == eMission::Race) return;
    SetHierarchy(*transform(), xAngle);
}

glm::vec2 ArrowRotAndPos::Tilt(float y, float range, float rollToCam, float pitchToCam) {
    // fmod keeps the sign, so -90 stays negative and becomes 270 on the next line.
    y = std::fmod(y, 360.0f);
    if (y < 0.0f) y += 360.0f;
    float roll = 0.0f, pitch = 0.0f;
    // The bounds are exclusive. With a range of 20, a yaw of 80 lies between 70 and 110 and gets
    // the negative roll, 270 the positive one, and 180 the pitch. A range above 45 makes the
    // windows overlap, so roll and pitch can combine.
    if (90.0f - range < y && y < 90.0f + range) roll = -rollToCam;
    else if (270.0f - range < y && y < 270.0f + range) roll = rollToCam;
    if (180.0f - range < y && y < 180.0f + range) pitch = pitchToCam;
    return {pitch, roll};
}

void ArrowRotAndPos::RotateArrow(const engine::Quaternion& rotation) {
    // The two flags are equal exactly when the model is in the wrong state, so SetActive is called
    // only on a change.
    if (engine::GameObject* model = arrowModel.Get(); model && model->activeSelf() == hiddenArrow) model->SetActive(!hiddenArrow);
    const engine::Vector3 ahead = rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
    // Only the heading is kept from the rotation: ahead (1, 0, 0) gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
    const glm::vec2 tilt = Tilt(yaw, zRotRange, zRotToCam, xRotToCam);
    const engine::Quaternion target = engine::Quat::Euler(tilt.x, yaw < 0.0f ? yaw + 360.0f : yaw, tilt.y);
    if (_snap) {
        _snap = false;
        transform()->SetLocalRotation(target);
        return;
    }
    transform()->SetLocalRotation(
        engine::Quat::Slerp(transform()->localRotation(), target, engine::Time::deltaTime() * rotationSpeed));
}
