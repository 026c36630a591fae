/*
 * Registers the three fields of a menu entry by name; the entry has no behaviour of its own beyond
 * holding them.
 */
#include "ui/ButtonClickEvent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiFieldCodecs.h"
#include "ui/ConfigItemSelectable.h"
#include "ui/LanguageText.h"

void ButtonClickEvent::Reflect(engine::TypeBuilder<ButtonClickEvent>& type) {
    type.Field("_buttonSelectable", &ButtonClickEvent::_buttonSelectable)
        .Field("_languageText", &ButtonClickEvent::_languageText)
        .Field("_clickEvent", &ButtonClickEvent::_clickEvent);
}
