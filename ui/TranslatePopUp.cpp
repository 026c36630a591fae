#include "ui/TranslatePopUp.h"

#include "ui/LanguageText.h"

void TranslatePopUp::OnEnable() {
    if (textToTranslate != nullptr) textToTranslate->ChangeLanguage(true);
}
