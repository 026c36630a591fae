#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
template <class T> class TypeBuilder;
}
class ConfigItemSelectable;
class LanguageText;

/// One menu entry of the settings and pause screens: its selectable item, its label's text
/// component and the screen's handler the template binds to it.
class ButtonClickEvent : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonClickEvent>& type);

    engine::Ref<ConfigItemSelectable> _buttonSelectable;
    engine::Ref<LanguageText> _languageText;
    engine::UiEvent<> _clickEvent;
};
