#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LanguageText;

/// Sits on a popup whose label must show the current language each time the popup appears,
/// since popups are often kept hidden across a language change.
class TranslatePopUp : public engine::Component {
public:
    /// The popup's label; a label destroyed with its object is simply skipped.
    engine::Ref<LanguageText> textToTranslate;

protected:
    /// Re-applies the label's language and text.
    void OnEnable() override;
};
