#include "ui/LanguageFonts.h"

#include <initializer_list>

namespace {

const std::filesystem::path kNoto = "/usr/share/fonts/truetype/noto";
const std::filesystem::path kNotoCjk = "/usr/share/fonts/opentype/noto";
const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// Script faces every font falls back to, so no language ever shows empty boxes.
std::vector<std::filesystem::path> WithFallbacks(std::initializer_list<std::filesystem::path> own) {
    std::vector<std::filesystem::path> faces(own);
    for (const auto& face : {kNoto / "NotoSans-Regular.ttf", kNoto / "NotoSansArabic-Regular.ttf",
                             kNoto / "NotoSansDevanagari-Regular.ttf", kNoto / "NotoSansThai-Regular.ttf",
                             kNotoCjk / "NotoSansCJK-Regular.ttc"}) {
        bool listed = false;
        for (const auto& f : faces) listed = listed || f == face;
        if (!listed) faces.push_back(face);
    }
    return faces;
}

}  // namespace

const LanguageFonts& LanguageFonts::Default() {
    static const LanguageFonts fonts{
        // The canvas shows every language with one font, so it is the widest Noto family.
        {"RobotoFont", WithFallbacks({kNoto / "NotoSans-Regular.ttf"})},
        // Latin scripts: DejaVu; the "default set" is the bold cut of the same families.
        {"_NormalFont", WithFallbacks({kDejaVu / "DejaVuSans.ttf"})},
        // Cyrillic: Noto's Cyrillic is drawn for it rather than adapted from Latin shapes.
        {"_RussianFont", WithFallbacks({kNoto / "NotoSans-Regular.ttf"})},
        {"_NormalFontDefaultSet", WithFallbacks({kDejaVu / "DejaVuSans-Bold.ttf"})},
        {"_RussianFontDefaultSet", WithFallbacks({kNoto / "NotoSans-Bold.ttf"})},
        // Thai.
        {"_ThainFontDefaultSet", WithFallbacks({kNoto / "NotoSansThai-Regular.ttf"})},
        // Arabic, Devanagari, CJK and the Latin letters with many diacritics (Polish, Turkish).
        {"_NotoFontDefaultSet", WithFallbacks({kNoto / "NotoSans-Regular.ttf", kNoto / "NotoSansArabic-Regular.ttf",
                                               kNoto / "NotoSansDevanagari-Regular.ttf", kNotoCjk / "NotoSansCJK-Regular.ttc"})},
    };
    return fonts;
}
