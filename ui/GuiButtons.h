#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

/// Remembers which 3D button a touch began on (`ButtonBeganPressed`) and which one a touch ended
/// on when it is the same (`ButtonPressed`), by rays of 20 units from the last camera whose name
/// contains "GUI"; it stands one unit in front of that camera.
class GuiButtons : public engine::Component {
public:

    static void Reflect(engine::TypeBuilder<GuiButtons>& type);

    engine::GameObject* ButtonBeganPressed() const { return _buttonBeganPressed.Get(); }
    engine::GameObject* ButtonPressed() const { return _buttonPressed.Get(); }

    int _LayerMask = -1;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* CastRay(glm::vec2 screen) const;

    bool _first = true;
    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _buttonBeganPressed;
    engine::Ref<engine::GameObject> _buttonPressed;
};
