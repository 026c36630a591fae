/*
 * Has the referenced label apply its language again at every enable, and does nothing when the
 * reference is empty.
 */
#include "ui/TranslatePopUp.h"

#include "ui/LanguageText.h"

void TranslatePopUp::Reflect(engine::TypeBuilder<TranslatePopUp>& type) {
    type.Field("textToTranslate", &TranslatePopUp::textToTranslate);
}

void TranslatePopUp::OnEnable() {
    if (LanguageText* text = textToTranslate.Get()) text->ChangeLanguage(true);
}
