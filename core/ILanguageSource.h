#pragma once
#include <string>
#include <string_view>

#include "core/eLanguage.h"

/// What the settings facade needs of the localisation manager: the interface language and texts
/// by key. The manager lives in the interface layer above `core/`, so it registers itself here
/// instead of `core/` reaching up to it.
class ILanguageSource {
public:
    virtual ~ILanguageSource() = default;

    /// The current interface language.
    virtual eLanguage CurrentLanguage() const = 0;
    /// Makes `language` the interface language and stores the choice.
    virtual void SetCurrentLanguage(eLanguage language) = 0;
    /// The text of `key` in the current language; the empty text when it has none.
    virtual std::string Text(std::string_view key) const = 0;

    /// The registered source, or null before the localisation manager exists.
    static ILanguageSource* Current() { return Slot(); }
    /// Makes `source` the one the facade asks (the manager does this when it is created).
    static void Register(ILanguageSource* source) { Slot() = source; }
    /// Forgets `source` if it is the registered one, so no caller reaches a destroyed manager.
    static void Unregister(const ILanguageSource* source) {
        if (Slot() == source) Slot() = nullptr;
    }

private:
    static ILanguageSource*& Slot() {
        static ILanguageSource* registered = nullptr;
        return registered;
    }
};
