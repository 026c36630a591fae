#pragma once
#include "core/eLanguage.h"

/// A per-language value of a text component: a font or character size, or a line spacing.
struct LanguageSizeSetting {
    eLanguage _lang = eLanguage::En;
    float _characterSize = 0.0f;
};
