#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// The visible window of a scrolling 3D list: rows are shown only while inside it, and unit-height
/// quads that straddle its top or bottom edge are clipped there through their material's
/// "_OffsetY" and "_Height". Runs after the frame's scripts, so it sees where the list moved to.
class GuiScrollObjectsHider : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiScrollObjectsHider>& type);

    void addObject(engine::GameObject* row);
    void removeObject(engine::GameObject* row);

    /// The clipping of a unit-height quad centred at `y` in a window from `bottom` to `top`:
    /// x = "_OffsetY" (the part cut from the bottom), y = "_Height" (the visible part from the top).
    static glm::vec2 Clip(float y, float bottom, float top);

    /// Applies the window now (LateUpdate does it every frame).
    void Apply();

    engine::Ref<engine::GameObject> _limitTopLeft;
    engine::Ref<engine::GameObject> _limitBottomRight;
    std::vector<engine::Ref<engine::GameObject>> _objectsToHiden;
    std::vector<engine::Ref<engine::MeshRenderer>> _RendererToMask;
    bool _vertical = true;
    bool _horizontal = false;

protected:
    void LateUpdate() override;
};
