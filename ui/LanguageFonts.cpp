#include "ui/LanguageFonts.h"

namespace {

const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

const LanguageFonts& LanguageFonts::Default() {
    static const LanguageFonts fonts{
        // The canvas shows every language with one font, so it is the widest Noto family.
        {"RobotoFont", kNoto + "NotoSans-Regular.ttf"},
        // Latin scripts: DejaVu; the "default set" is the bold cut of the same families.
        {"_NormalFont", kDejaVu + "DejaVuSans.ttf"},
        // Cyrillic: Noto's Cyrillic is drawn for it rather than adapted from Latin shapes.
        {"_RussianFont", kNoto + "NotoSans-Regular.ttf"},
        {"_NormalFontDefaultSet", kDejaVu + "DejaVuSans-Bold.ttf"},
        {"_RussianFontDefaultSet", kNoto + "NotoSans-Bold.ttf"},
        {"_ThainFontDefaultSet", kNoto + "NotoSansThai-Regular.ttf"},
        // Arabic, Devanagari, CJK and the Latin letters with many diacritics (Polish, Turkish):
        // Noto Sans, with the Noto Arabic, Devanagari and CJK faces behind it by script.
        {"_NotoFontDefaultSet", kNoto + "NotoSans-Regular.ttf"},
    };
    return fonts;
}
