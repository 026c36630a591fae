#include "ui/TranslatePopUp.h"

#include "ui/LanguageText.h"

void TranslatePopUp::OnEnable() {
    if (LanguageText* text = textToTranslate.Get()) text->ChangeLanguage(true);
}
