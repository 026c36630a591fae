#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

bool IsParagraphBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// End of [begin, end) without its trailing white space, which takes no room at a line's end.
std::size_t TrimEnd(const UnicodeText& text, std::size_t begin, std::size_t end) {
    while (end > begin && u_isWhitespace(text.Units()[end - 1])) --end;
    return end;
}

std::unique_ptr<icu::BreakIterator> LineBreaker(const std::string& language) {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Locale locale = language.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(language, err);
    err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(locale, err));
    if (U_FAILURE(err)) return nullptr;
    return breaker;
}

}  // namespace

TextLayout::TextLayout(FontRegistry& fonts) : _shaper(fonts) {}

TextLayout::~TextLayout() = default;

ShapedText TextLayout::Layout(std::string_view utf8, float size, const TextStyle& style, float maxWidth) {
    ShapedText out;
    out.size = size;
    const UnicodeText text(utf8);
    if (text.Length() == 0) return out;
    const FontFamily han = TextShaper::HanFamily(text, style.language);

    std::size_t begin = 0;
    while (true) {
        std::size_t end = begin;
        while (end < text.Length() && !IsParagraphBreak(text.Units()[end])) ++end;
        LayoutParagraph(text, begin, end, size, style, maxWidth, han, out);
        if (end >= text.Length()) break;
        // "\r\n" is one break.
        begin = end + ((text.Units()[end] == u'\r' && end + 1 < text.Length() && text.Units()[end + 1] == u'\n') ? 2 : 1);
    }

    const float spacing = style.lineSpacing > 0.0f ? style.lineSpacing : 1.0f;
    float top = 0.0f;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        ShapedLine& line = out.lines[i];
        // Half the font's line gap above the ascent, as browsers and most engines place it.
        line.baseline = top + (line.lineHeight - line.ascent - line.descent) * 0.5f + line.ascent;
        const bool last = i + 1 == out.lines.size();
        top += last ? line.lineHeight : line.lineHeight * spacing;
        out.width = std::max(out.width, line.width);
    }
    out.height = top;
    return out;
}

void TextLayout::LayoutParagraph(const UnicodeText& text, std::size_t begin, std::size_t end, float size,
                                 const TextStyle& style, float maxWidth, FontFamily han, ShapedText& out) {
    const bool rtl = TextShaper::IsRightToLeft(text, begin, end, style.direction);
    auto shape = [&](std::size_t from, std::size_t to) {
        return _shaper.ShapeRange(text, from, TrimEnd(text, from, to), rtl, size, style, han);
    };
    std::unique_ptr<icu::BreakIterator> breaker = maxWidth > 0.0f ? LineBreaker(style.language) : nullptr;
    if (!breaker || end == begin) {
        out.lines.push_back(shape(begin, end));
        return;
    }

    // Read-only alias of the paragraph; the iterator reports offsets relative to `begin`.
    const icu::UnicodeString paragraph(false, text.Units().data() + begin, static_cast<int32_t>(end - begin));
    breaker->setText(paragraph);
    std::vector<std::size_t> breaks;
    for (int32_t b = breaker->following(0); b != icu::BreakIterator::DONE; b = breaker->next()) {
        breaks.push_back(begin + static_cast<std::size_t>(b));
    }

    std::size_t lineStart = begin;
    std::optional<ShapedLine> fit;
    std::size_t fitEnd = begin;
    std::size_t i = 0;
    while (i < breaks.size()) {
        ShapedLine candidate = shape(lineStart, breaks[i]);
        if (candidate.width <= maxWidth) {
            fit = std::move(candidate);
            fitEnd = breaks[i];
            ++i;
        } else if (fit) {
            // The next piece overflows: close the line at the last break that fitted, retry the piece.
            out.lines.push_back(std::move(*fit));
            fit.reset();
            lineStart = fitEnd;
        } else {
            // A single piece wider than the limit cannot be broken: it keeps a line of its own.
            out.lines.push_back(std::move(candidate));
            lineStart = breaks[i];
            ++i;
        }
    }
    if (fit) out.lines.push_back(std::move(*fit));
}

}  // namespace engine
