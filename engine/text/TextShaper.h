#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/FontRegistry.h"
#include "engine/text/ShapedText.h"
#include "engine/text/UnicodeText.h"

struct hb_buffer_t;
struct UBiDi;

namespace engine {

/// Shapes single lines: ICU BiDi splits a line into directional runs in visual order, each run is cut
/// where the script or the chosen font changes (fallback per code point), and HarfBuzz shapes every
/// piece with its font, script, direction and language. No wrapping here (see TextLayout).
class TextShaper {
public:
    explicit TextShaper(FontRegistry& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// Shapes the whole UTF-8 text as one line at `size` pixels per em.
    ShapedLine ShapeLine(std::string_view utf8, float size, const TextStyle& style = {});

    /// Shapes units [begin, end) of `text` as one line with the given base direction; `han` is the
    /// family that draws Han ideographs (see HanFamily).
    ShapedLine ShapeRange(const UnicodeText& text, std::size_t begin, std::size_t end, bool rightToLeft,
                          float size, const TextStyle& style, FontFamily han);

    /// True when units [begin, end) form a right-to-left paragraph under `direction`.
    static bool IsRightToLeft(const UnicodeText& text, std::size_t begin, std::size_t end, TextDirection direction);

    /// Which CJK face draws Han ideographs: the style's language when it names one, else Japanese when
    /// the text has kana, Korean when it has Hangul, Chinese otherwise.
    static FontFamily HanFamily(const UnicodeText& text, std::string_view language);

    FontRegistry& Fonts() { return _fonts; }

private:
    struct Item {
        std::size_t begin;
        std::size_t end;
        FontId font;
        int script;  // ICU UScriptCode
    };
    void Itemize(const UnicodeText& text, std::size_t begin, std::size_t end, const TextStyle& style, FontFamily han);
    void ShapeItem(const UnicodeText& text, std::size_t lineBegin, std::size_t lineEnd, const Item& item, bool rtl,
                   float size, const TextStyle& style, ShapedLine& line, float& pen);

    FontRegistry& _fonts;
    hb_buffer_t* _buffer = nullptr;
    UBiDi* _bidi = nullptr;
    std::vector<FontId> _fontOf;  // per UTF-16 unit of the line being shaped
    std::vector<int> _scriptOf;
    std::vector<Item> _items;
    FontFamily _han = FontFamily::Chinese;
};

}  // namespace engine
