#pragma once
#include "core/eLanguage.h"
#include "ui/ConfigItemSelectable.h"

/// A language entry of the language grid.
class LanguageConfigItem : public ConfigItemSelectable {
public:
    static void Reflect(engine::TypeBuilder<LanguageConfigItem>& type);

    eLanguage _language = eLanguage::En;

    eLanguage Language() const { return _language; }
    /// Gives the entry its language and its list's handler.
    void SetValues(eLanguage language, PressedConfigButtonDelegate action);
};
