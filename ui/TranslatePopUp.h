#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class LanguageText;

/// Sits on a popup whose label must show the current language each time the popup appears,
/// since popups are often kept hidden across a language change.
class TranslatePopUp : public engine::Component {
public:
    /// The one field templates set: `textToTranslate`, a reference to the label's component.
    static void Reflect(engine::TypeBuilder<TranslatePopUp>& type);

    /// The popup's label; a label destroyed with its object is simply skipped.
    engine::Ref<LanguageText> textToTranslate;

protected:
    /// Re-applies the label's language and text.
    void OnEnable() override;
};
