#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Turns a sign toward the camera about the vertical axis only, so it stays upright.
class CheckpointLookAt : public engine::Component {
public:
    /// Takes the main camera of the run when there is one.
    void setCamera();
    /// Turns `self` to face `camera`, keeping its own pitch and roll.
    static void FaceYaw(engine::Transform& self, const engine::Transform& camera);

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _cameraTransform;
};
