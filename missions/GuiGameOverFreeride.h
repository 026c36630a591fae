#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "ui/Gui.h"

namespace engine {
class TextMesh;
}

/// The three-dimensional result screen of a free-ride event run: the coins earned in world-space
/// texts, the run's icon, and a ray-cast "next" button back to free ride.
class GuiGameOverFreeride : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiGameOverFreeride>& type);

    /// Back to free ride where the car stands; only the first call acts.
    void continueFreeride();
    void pressButton(engine::GameObject* button) override;
    void pressEscape() override { continueFreeride(); }

    bool PressNext() const { return _pressNext; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _btnNext;
    engine::Ref<engine::TextMesh> _cant_coins;
    engine::Ref<engine::TextMesh> _seconds;
    engine::Ref<engine::GameObject> _ico_drift, _ico_velocity, _ico_bills;
    engine::Ref<engine::GameObject> _drift, _velocity;
    bool _pressNext = false;
};
