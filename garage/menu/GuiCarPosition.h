#pragma once
#include <array>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

/// The menu scene's car platform: it places the saved car when the scene starts, opens the
/// car-selection menu, and holds the camera anchors of the menu and the garage (default view,
/// spoiler, exhausts, wheels, paint, engine, and the garage's own default view).
class GuiCarPosition : public engine::Component {
public:
    /// How far above the platform a new car model is put down.
    static constexpr float kDropHeight = 0.35f;

    static void Reflect(engine::TypeBuilder<GuiCarPosition>& type);

    /// Places the model of `car` on the platform and returns it: the scene's model of that type
    /// when there is one, else a new one (the held model is destroyed). Null when the registry has
    /// no template of that car.
    engine::GameObject* InstantiateCar(eCar car);
    /// Puts the six part anchors back where they were at the start (the menus move them).
    void repositionTransforms();

    engine::Transform* getCamDefault();
    engine::Transform* GetCameraGarageDefault();
    engine::Transform* getCamSpoiler();
    engine::Transform* getCamExhausts();
    engine::Transform* getCamWheel();
    engine::Transform* getCamPaint();
    engine::Transform* getCamEngine();

    engine::GameObject* Car() const { return _car.Get(); }

    engine::Ref<engine::Transform> _camDefaultPosition, _camSpoilerPosition, _camExhaustsPosition, _camWheelsPosition,
        _camPaintPosition, _camEnginePosition, _camDefaultGaragePosition;
    engine::Ref<engine::Transform> _carPosition;

protected:
    void Start() override;

private:
    /// The seven anchors in field order (the garage default last).
    std::array<engine::Transform*, 7> Anchors() const;

    std::array<engine::Vector3, 7> _recorded{};
    bool _positionsRecorded = false;
    engine::Ref<engine::GameObject> _car;
};
