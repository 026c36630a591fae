#include "missions/CheckpointLookAt.h"

#include "engine/core/Transform.h"
#include "missions/IMissionGame.h"

void CheckpointLookAt::setCamera() {
    if (IMissionGame* game = IMissionGame::Instance()) _cameraTransform = game->MainCamera();
}

void CheckpointLookAt::FaceYaw(engine::Transform& self, const engine::Transform& camera) {
    const engine::Vector3 before = self.eulerAngles();
    self.LookAt(camera);
    const engine::Vector3 after = self.eulerAngles();
    self.SetEulerAngles(engine::Vector3(before.x, after.y, before.z));
}

void CheckpointLookAt::Update() {
    // The camera rig may come after the sign; keep looking until it is there.
    if (!_cameraTransform) setCamera();
    if (_cameraTransform) FaceYaw(*transform(), *_cameraTransform);
}
