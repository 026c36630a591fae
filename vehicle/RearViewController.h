#pragma once
#include "engine/core/Ref.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The rear-view mirror panel: it comes up while the player reverses and goes when a forward gear
/// is engaged again.
class RearViewController : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<RearViewController>& type);

    /// The mirror panel (it shows the car's rear-view camera).
    engine::Ref<engine::GameObject> _espejo;

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override {}
    void GameFinished() override {}
    void CarInitialized() override;
    void ControlsInitialized() override {}

    /// The panel's shown state as last set.
    bool Enabled() const { return _enabled; }

protected:
    void OnEnable() override;
    void OnDisable() override { _initialized = false; }
    void Update() override;

private:
    engine::Ref<CarController> _carController;
    bool _initialized = false;
    bool _enabled = false;
};
