#pragma once
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine
class DragMouseOrbit;
class GuiCarPosition;
class ObjectsMenuManager;

/// Chooses the orbit camera's anchor and distances for each garage list.
class GarageCameraPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GarageCameraPosition>& type);

    /// Moves the camera to the anchor of `kind` (paint, spoiler, exhaust, wheel, the engine for
    /// upgrade kits, the default view for none), with the shown car's distances when known.
    void CameraMoveFixed(eAccesory kind);
    /// The shown car's menu distances.
    void InitValues(ObjectsMenuManager* settings);

    std::vector<engine::Ref<engine::Camera>> _camerasGarage;

protected:
    void Start() override;

private:
    engine::Ref<DragMouseOrbit> _camOrbit;
    engine::Ref<ObjectsMenuManager> _carMenuSettings;
    engine::Ref<GuiCarPosition> _carPosition;
};
