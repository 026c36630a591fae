/*
 * Enabled and Disabled both lead to Apply, which sets whether the button can be used and repaints
 * its graphics. No current state is stored, so each call repaints everything, and until the first
 * call the elements keep the look they were loaded with.
 */
#include "ui/ButtonStateHandler.h"

#include "engine/core/Color.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/ButtonClickSetting.h"

void ButtonStateHandler::Reflect(engine::TypeBuilder<ButtonStateHandler>& type) {
    type.Field("button", &ButtonStateHandler::button)
        .Field("clickSettings", &ButtonStateHandler::clickSettings)
        .Field("icon", &ButtonStateHandler::icon)
        .Field("stroke", &ButtonStateHandler::stroke)
        .Field("upStroke", &ButtonStateHandler::upStroke)
        .Field("gradient", &ButtonStateHandler::gradient)
        .Field("title", &ButtonStateHandler::title)
        .Field("state", &ButtonStateHandler::state)
        .Method("Enabled", &ButtonStateHandler::Enabled)
        .Method("Disabled", &ButtonStateHandler::Disabled);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonStateHandler)

void ButtonStateHandler::Enabled() { Apply(true); }
void ButtonStateHandler::Disabled() { Apply(false); }

void ButtonStateHandler::Apply(bool on) {
    using engine::Color;
    const Color grey{0.28f, 0.28f, 0.28f, 1.0f};
    // Both the button and its click settings are switched, each on its own, so either may be
    // absent.
    if (engine::Button* b = button.Get()) b->interactable = on;
    if (ButtonClickSetting* click = clickSettings.Get()) click->SetEnabled(on);
    auto paint = [](const engine::Ref<engine::Graphic>& graphic, const Color& colour) {
        if (engine::Graphic* g = graphic.Get()) g->color = colour;
    };
    // The disabled icon is darker than the shared grey, 0.2 against 0.28.
    paint(icon, on ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.2f, 0.2f, 0.2f, 1.0f});
    paint(stroke, on ? Color{0.25f, 0.37f, 0.42f, 1.0f} : grey);
    paint(upStroke, on ? Color{0.63f, 0.73f, 0.75f, 1.0f} : grey);
    paint(title, on ? Color::White() : grey);
    // `state` is one more graphic to paint, not a record of whether the button is enabled.
    paint(state, on ? Color::White() : grey);
    // The gradient is black either way; only its alpha changes, from 0.2 to a heavier 0.4 when
    // disabled.
    paint(gradient, on ? Color{0.0f, 0.0f, 0.0f, 0.2f} : Color{0.0f, 0.0f, 0.0f, 0.4f});
}
