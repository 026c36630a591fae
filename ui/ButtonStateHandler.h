#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Graphic;
template <class T> class TypeBuilder;
}  // namespace engine
class ButtonClickSetting;

/// Paints a settings button in its enabled or disabled colours and makes it pressable or not.
/// Every element is optional; only those set change.
class ButtonStateHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonStateHandler>& type);

    void Enabled();
    void Disabled();

    engine::Ref<engine::Button> button;
    engine::Ref<ButtonClickSetting> clickSettings;
    engine::Ref<engine::Graphic> icon;
    engine::Ref<engine::Graphic> stroke;
    engine::Ref<engine::Graphic> upStroke;
    engine::Ref<engine::Graphic> gradient;
    engine::Ref<engine::Graphic> title;
    engine::Ref<engine::Graphic> state;

private:
    void Apply(bool on);
};
