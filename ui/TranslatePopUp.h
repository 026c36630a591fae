#pragma once

class LanguageText;

/// Sits on a popup whose label must show the current language each time the popup appears,
/// since popups are often kept hidden across a language change.
class TranslatePopUp {
public:
    /// Re-applies the label's language and text.
    void OnEnable();

    LanguageText* textToTranslate = nullptr;
};
