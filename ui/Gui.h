#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

/// Base of the 3D touch screens: world-space objects with box colliders, drawn by the interface
/// camera. Touches become button presses by ray casts from that camera; the back key closes the
/// screen, but only while it is the front screen of the stack.
///
/// A press counts when a finger goes down and comes up on the same collider object without having
/// slid further than the collider's own size along x or y. All fingers share one remembered press:
/// a second finger going down replaces it, the first finger up ends it.
class Gui : public engine::Component {
public:
    /// How far the screen's rays reach.
    static constexpr float kRayLength = 20.0f;

    static void Reflect(engine::TypeBuilder<Gui>& type);

    /// The back key was released; closes the screen.
    virtual void pressEscape() { Close(); }
    /// A button of the screen was pressed and released.
    virtual void pressButton(engine::GameObject* button) = 0;
    /// The same with the finger id of the touch (after the form above).
    virtual void pressButton(engine::GameObject* button, int fingerId) {
        (void)button;
        (void)fingerId;
    }
    /// Closes the screen through the manager when it is in front; otherwise does nothing.
    virtual void Close();

    /// Layers the screen's rays hit (bit n: layer n).
    std::uint32_t _LayerMask = 0xFFFFFFFFu;

protected:
    void Start() override;
    void Update() override;

    /// The object hit when the current press went down (null between touches).
    engine::GameObject* PressedObject() const { return _btnPressed.Get(); }

private:
    void PointerDown(const engine::Vector3& screenPoint);
    void PointerUp(const engine::Vector3& screenPoint, int fingerId);
    /// The nearest object the ray through `screenPoint` hits, with the world point.
    engine::GameObject* CastRay(const engine::Vector3& screenPoint, engine::Vector3& point) const;

    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _btnPressed;
    engine::Vector3 _touchpos{0.0f};
};
