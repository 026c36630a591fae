#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// Shares one place between the unflip button and the camera-rotation button: the camera button
/// shows exactly while the unflip button is hidden.
class CarControlsHud : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarControlsHud>& type);
    engine::Ref<engine::GameObject> rotateCar;
    engine::Ref<engine::GameObject> rotateCam;

protected:
    void Update() override;
};
