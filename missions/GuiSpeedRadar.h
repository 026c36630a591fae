#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Gui.h"

namespace engine {
class Text;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine

/// The speed-camera popup over the HUD: the speed measured and, for a paying pass, "+reward" on
/// the pass colours. It closes itself after `_timeToClose` seconds or as soon as another screen
/// is in front of it; the player cannot close it.
class GuiSpeedRadar : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiSpeedRadar>& type);

    /// Fills the popup and starts its closing count.
    void setVelocity(int pVel, int pReward, bool pPass);
    void pressEscape() override {}
    void pressButton(engine::GameObject* button) override { (void)button; }
    void Close() override {}

    engine::Ref<engine::Text> _velocity, _kmText, _textReward;
    float _timeToClose = 3.0f;
    engine::Color _gradientColor{1.0f, 0.8f, 0.1f, 1.0f};
    engine::Color _gradientBGColor{0.1f, 0.55f, 0.15f, 1.0f};
    engine::Ref<engine::UiImage> _gradientImage, _gradientBGImage;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _closing = false;
    float _elapsed = 0.0f;
};
