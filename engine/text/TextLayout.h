#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/brkiter.h>

#include "engine/text/ShapedText.h"
#include "engine/text/TextShaper.h"

namespace engine {

/// Lays out a text block: paragraphs at line breaks ("\n", "\r\n", U+2028/9), each wrapped greedily
/// at ICU's line-break opportunities (spaces, between CJK ideographs, Thai word boundaries from its
/// dictionary) so no line is wider than the limit, except a single unbreakable word, which keeps a
/// line of its own. Each line is shaped on its own so joining and BiDi order are right per line.
class TextLayout {
public:
    explicit TextLayout(FontRegistry& fonts);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Shapes and wraps `utf8` at `size` pixels per em; maxWidth <= 0 breaks only at line breaks.
    ShapedText Layout(std::string_view utf8, float size, const TextStyle& style = {}, float maxWidth = 0.0f);

    TextShaper& Shaper() { return _shaper; }

private:
    void LayoutParagraph(const UnicodeText& text, std::size_t begin, std::size_t end, float size,
                         const TextStyle& style, float maxWidth, FontFamily han, ShapedText& out);

    icu::BreakIterator* LineBreaker(const std::string& language);

    TextShaper _shaper;
    std::map<std::string, std::unique_ptr<icu::BreakIterator>> _breakers;  // by language
};

}  // namespace engine
