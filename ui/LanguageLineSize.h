#pragma once
#include "core/eLanguage.h"

/// A per-language line count of a text layout. Authored data of older screens; no component
/// reads it any more.
struct LanguageLineSize {
    eLanguage _lang = eLanguage::En;
    int _lineSize = 0;
};
