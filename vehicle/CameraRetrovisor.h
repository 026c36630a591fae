#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

/// On a car's mirror mount: keeps the scene camera's rear-view child (tagged "Rearview") at the
/// mirror, so the mirror shows what is behind the car. Bound when a car is loaded; an opponent's
/// mirror removes itself (only the player's car has a mirror on screen).
class CameraRetrovisor : public engine::Component {
public:
    /// The rear-view camera this mirror drives; null until a car was loaded.
    engine::Transform* RearCamera() const { return _rearCamera.Get(); }
    /// Binds the rear-view camera (what the car-loaded message triggers).
    void OnCarLoaded();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _rearCamera;
};
