#pragma once

/// Registers the localisation components and their enumerations with the engine's type table, so
/// scenes and templates can name them ("LanguageManager", "LanguageText", "TranslatePopUp") and
/// write languages by name ("De", "german"). A static library drops registrations nothing refers
/// to, so the program calls this at start-up; calling it again is harmless.
class LocalisationTypes {
public:
    static void Register();
};
