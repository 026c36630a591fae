#pragma once
#include "ui/LanguageFont.h"

/// The fonts the text components pick per language: the shared canvas font and the six 3D fonts.
/// They are Debian's Noto and DejaVu faces, one font per script family; the text layer draws the
/// characters a face lacks with its own per-script fallbacks.
struct LanguageFonts {
    LanguageFont RobotoFont;
    LanguageFont _NormalFont;
    LanguageFont _RussianFont;
    LanguageFont _NormalFontDefaultSet;
    LanguageFont _RussianFontDefaultSet;
    LanguageFont _ThainFontDefaultSet;
    LanguageFont _NotoFontDefaultSet;

    /// The game's fonts, from the folders Debian's fonts-noto-core, fonts-noto-cjk and
    /// fonts-dejavu-core install into.
    static const LanguageFonts& Default();
};
