#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace engine {
namespace {

bool IsParagraphBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// End of [begin, end) without its trailing white space, which takes no room at a line's end.
std::size_t TrimEnd(const UnicodeText& text, std::size_t begin, std::size_t end) {
    while (end > begin && u_isWhitespace(text.Units()[end - 1])) --end;
    return end;
}

std::unique_ptr<icu::BreakIterator> MakeLineBreaker(const std::string& language) {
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

icu::BreakIterator* TextLayout::LineBreaker(const std::string& language) {
    // Making a line-break iterator loads ICU's rules and dictionaries: far dearer than using one.
    auto it = _breakers.find(language);
    if (it == _breakers.end()) it = _breakers.emplace(language, MakeLineBreaker(language)).first;
    return it->second.get();
}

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
    icu::BreakIterator* breaker = maxWidth > 0.0f ? LineBreaker(style.language) : nullptr;
    if (breaker == nullptr || end == begin) {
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

    // Greedy wrapping: each line takes as many break-separated pieces as fit. The last piece that
    // fits is found by galloping then halving over the break positions (a longer line is never
    // narrower), so a line costs a few shapings instead of one per word.
    std::size_t lineStart = begin;
    std::size_t i = 0;
    while (i < breaks.size()) {
        ShapedLine best = shape(lineStart, breaks[i]);
        if (best.width > maxWidth) {
            // A single piece wider than the limit cannot be broken: it keeps a line of its own.
            out.lines.push_back(std::move(best));
            lineStart = breaks[i++];
            continue;
        }
        std::size_t fits = i;  // last break known to fit
        std::size_t fails = breaks.size();  // first break known not to fit (or the end)
        for (std::size_t step = 1; fits + step < fails; step *= 2) {
            ShapedLine candidate = shape(lineStart, breaks[fits + step]);
            if (candidate.width > maxWidth) {
                fails = fits + step;
                break;
            }
            fits += step;
            best = std::move(candidate);
        }
        while (fits + 1 < fails) {
            const std::size_t mid = fits + (fails - fits) / 2;
            ShapedLine candidate = shape(lineStart, breaks[mid]);
            if (candidate.width > maxWidth) {
                fails = mid;
            } else {
                fits = mid;
                best = std::move(candidate);
            }
        }
        out.lines.push_back(std::move(best));
        lineStart = breaks[fits];
        i = fits + 1;
    }
}

}  // namespace engine
