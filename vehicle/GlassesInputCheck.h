#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class CarControls;

/// Lets the player shatter a car's side windows with a double press: in the show room by
/// double-tapping a window, in the city with the special button (the left window).
class GlassesInputCheck : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GlassesInputCheck>& type);

    /// Counts one press on `side` (0 left, 1 right); the first press of a pair starts the wait
    /// for the second.
    void Press(int side);
    bool IsShattered() const { return _isShattered; }

    engine::Ref<engine::GameObject> _particles;
    engine::Ref<CarController> _carController;
    engine::Ref<engine::GameObject> _glasses;
    engine::Ref<engine::GameObject> _shatteredGlassesLeft;
    engine::Ref<engine::GameObject> _shatteredGlassesRight;
    engine::Ref<engine::GameObject> _blockObject;
    /// Seconds the second press of a double press may take.
    float _timeDoubleTap = 0.4f;
    /// Layers the show room's touch rays see.
    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::Camera> _GuiCamera;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ReadTouches();
    engine::GameObject* TouchedObject(const engine::Vector3& screen) const;
    engine::Routine DoubleTapCheck();
    void Shatter();

    int _count = 0;
    engine::Ref<engine::GameObject> _btnPressed;
    int _sideGlass = 0;
    bool _isInGame = false;
    bool _isShattered = false;
    bool _bound = false;
    std::shared_ptr<CarControls> _controls;
};
