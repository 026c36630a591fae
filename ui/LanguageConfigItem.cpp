/*
 * Exposes the entry's language to templates on top of the inherited fields, and gives an entry its
 * language and press handler.
 */
#include "ui/LanguageConfigItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

void LanguageConfigItem::Reflect(engine::TypeBuilder<LanguageConfigItem>& type) {
    type.Inherit<ConfigItemSelectable>().Field("_language", &LanguageConfigItem::_language);
}

void LanguageConfigItem::SetValues(eLanguage language, PressedConfigButtonDelegate action) {
    _language = language;
    OnPressButtonBase = std::move(action);
}
