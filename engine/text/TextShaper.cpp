/*
 * Turns a range of UTF-16 units into positioned glyphs on one line. ShapeRange drives the work:
 * Itemize first records a font and script for each unit, BiDi then yields directional runs from
 * left to right, and each run is cut wherever those tables change. ShapeItem shapes one piece at a
 * time and appends its glyphs at a pen shared by the whole line. The HarfBuzz buffer, the BiDi
 * object, the tables and _han are scratch state reused from line to line, so one shaper can work
 * on only one line at a time.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Marks the UTF-16 units of inline objects in the item tables: never a real font.
constexpr FontId kObjectFont = -2;

bool IsNeutralScript(int script) { return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN; }

// A failed lookup counts as common, so the character is treated as neutral and follows its
// surroundings.
int ScriptOf(char32_t c) {
    UErrorCode err = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &err);
    return U_FAILURE(err) ? USCRIPT_COMMON : static_cast<int>(script);
}

// Han and Bopomofo alone do not settle a face, so they take the family the caller chose for the
// whole text. Scripts without a case here go to the symbols family.
FontFamily FamilyOf(int script, FontFamily han) {
    switch (script) {
        case USCRIPT_LATIN:
        case USCRIPT_CYRILLIC:
        case USCRIPT_GREEK:
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_UNKNOWN: return FontFamily::Latin;
        case USCRIPT_ARABIC: return FontFamily::Arabic;
        case USCRIPT_DEVANAGARI: return FontFamily::Devanagari;
        case USCRIPT_THAI: return FontFamily::Thai;
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA: return FontFamily::Japanese;
        case USCRIPT_HANGUL: return FontFamily::Korean;
        case USCRIPT_HAN:
        case USCRIPT_BOPOMOFO: return han;
        default: return FontFamily::Symbols;
    }
}

// Shaping language when the style names none: fixed per script so results do not depend on the
// machine's locale.
const char* DefaultLanguage(FontFamily family) {
    switch (family) {
        case FontFamily::Arabic: return "ar";
        case FontFamily::Devanagari: return "hi";
        case FontFamily::Thai: return "th";
        case FontFamily::Japanese: return "ja";
        case FontFamily::Korean: return "ko";
        case FontFamily::Chinese: return "zh-Hans";
        default: return "en";
    }
}

// ICU short names are four-letter ISO 15924 codes such as "Arab", the form HarfBuzz parses; -1
// tells it the string is null-terminated.
hb_script_t HbScript(int script) {
    if (IsNeutralScript(script)) return HB_SCRIPT_COMMON;
    const char* tag = uscript_getShortName(static_cast<UScriptCode>(script));
    return tag != nullptr ? hb_script_from_string(tag, -1) : HB_SCRIPT_COMMON;
}

}  // namespace

TextShaper::TextShaper(FontRegistry& fonts) : _fonts(fonts), _buffer(hb_buffer_create()), _bidi(ubidi_open()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(_buffer);
    ubidi_close(_bidi);
}

ShapedLine TextShaper::ShapeLine(std::string_view utf8, float size, const TextStyle& style) {
    const UnicodeText text(utf8);
    const bool rtl = IsRightToLeft(text, 0, text.Length(), style.direction);
    return ShapeRange(text, 0, text.Length(), rtl, size, style, HanFamily(text, style.language));
}

// An explicit direction wins without looking at the text. Under Auto, an empty range or one with
// no strong character gives false, since ICU then reports neutral rather than right to left.
bool TextShaper::IsRightToLeft(const UnicodeText& text, std::size_t begin, std::size_t end, TextDirection direction) {
    if (direction != TextDirection::Auto) return direction == TextDirection::RightToLeft;
    if (end <= begin) return false;
    return ubidi_getBaseDirection(text.Units().data() + begin, static_cast<int32_t>(end - begin)) == UBIDI_RTL;
}

FontFamily TextShaper::HanFamily(const UnicodeText& text, std::string_view language) {
    // The prefix must be the whole tag or end at a separator: "ja", "ja-JP" and "ja_JP" match,
    // "jav" does not. The comparison is case-sensitive.
    auto starts = [&](std::string_view prefix) {
        return language.substr(0, prefix.size()) == prefix &&
               (language.size() == prefix.size() || language[prefix.size()] == '-' || language[prefix.size()] == '_');
    };
    if (starts("ja")) return FontFamily::Japanese;
    if (starts("ko")) return FontFamily::Korean;
    if (starts("zh")) return FontFamily::Chinese;
    bool hangul = false;
    for (std::size_t i = 0; i < text.Length(); i = text.Next(i)) {
        const int script = ScriptOf(text.CodePointAt(i));
        if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return FontFamily::Japanese;
        // Hangul is only remembered, while kana returns at once, so a text that has Hangul first
        // and kana later still counts as Japanese.
        hangul = hangul || script == USCRIPT_HANGUL;
    }
    return hangul ? FontFamily::Korean : FontFamily::Chinese;
}

// Both tables hold one entry per UTF-16 unit, indexed by unit minus `begin`. ShapeRange relies on
// that same offset when it cuts runs.
void TextShaper::Itemize(const UnicodeText& text, std::size_t begin, std::size_t end, const TextStyle& style,
                         FontFamily han) {
    _fontOf.assign(end - begin, kNoFont);
    _scriptOf.assign(end - begin, USCRIPT_COMMON);
    _items.clear();

    // Neutral characters (spaces, digits, punctuation, marks) take the script around them; a leading
    // neutral takes the first real script of the line.
    int current = USCRIPT_COMMON;
    // Looks ahead for the first real script, so an opening bracket before an Arabic word is looked
    // up in the Arabic family instead of the Latin one.
    for (std::size_t i = begin; i < end; i = text.Next(i)) {
        const int script = ScriptOf(text.CodePointAt(i));
        if (!IsNeutralScript(script)) {
            current = script;
            break;
        }
    }
    FontId previous = kNoFont;
    for (std::size_t i = begin; i < end;) {
        const char32_t c = text.CodePointAt(i);
        const std::size_t next = text.Next(i);
        const int own = ScriptOf(c);
        if (!IsNeutralScript(own)) current = own;
        FontId font = kNoFont;
        if (c == kObjectCharacter) {
            font = kObjectFont;  // an inline object: no font draws it
        } else if (own == USCRIPT_INHERITED && previous != kNoFont) {
            font = previous;  // combining marks and joiners stay with their base
        } else if (IsNeutralScript(own) && previous != kNoFont && _fonts.Get(previous) != nullptr &&
                   _fonts.Get(previous)->HasGlyph(c)) {
            font = previous;  // keeps spaces and digits inside the run they sit in
        } else {
            font = _fonts.FontFor(c, FamilyOf(current, han), style.font, style.weight);
        }
        // Both halves of a surrogate pair get the same font and script, so a cut between pieces
        // cannot split a character.
        for (std::size_t u = i; u < next; ++u) {
            _fontOf[u - begin] = font;
            _scriptOf[u - begin] = current;
        }
        previous = font;
        i = next;
    }
}

ShapedLine TextShaper::ShapeRange(const UnicodeText& text, std::size_t begin, std::size_t end, bool rightToLeft,
                                  float size, const TextStyle& style, FontFamily han) {
    ShapedLine line;
    line.rightToLeft = rightToLeft;
    end = std::min(end, text.Length());
    begin = std::min(begin, end);
    line.textBegin = text.Utf8Offset(begin);
    line.textEnd = text.Utf8Offset(end);
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative sizes.
    if (!(size > 0.0f)) size = 0.0f;

    auto includeMetrics = [&](const Font& font) {
        line.ascent = std::max(line.ascent, font.Ascender(size));
        line.descent = std::max(line.descent, font.Descender(size));
        line.lineHeight = std::max(line.lineHeight, font.LineHeight(size));
    };
    // An empty line still has the height of the font it would be drawn with.
    FontId primary = style.font != kNoFont ? style.font : _fonts.FamilyFont(FontFamily::Latin, style.weight);
    // Counted even when no glyph ends up using this font, so a line made up entirely of fallback
    // glyphs is no shorter than an empty one.
    if (const Font* font = _fonts.Get(primary)) includeMetrics(*font);
    if (begin == end) return line;

    // ShapeItem reads this to choose the default language of Han pieces, so it must be set before
    // any piece is shaped.
    _han = han;
    Itemize(text, begin, end, style, han);

    UErrorCode err = U_ZERO_ERROR;
    // The level is passed explicitly, 1 for right to left and 0 for left to right, so a wrapped
    // line keeps its paragraph's direction instead of guessing one from its own first letters.
    ubidi_setPara(_bidi, text.Units().data() + begin, static_cast<int32_t>(end - begin),
                  static_cast<UBiDiLevel>(rightToLeft ? 1 : 0), nullptr, &err);
    const int32_t runs = U_SUCCESS(err) ? ubidi_countRuns(_bidi, &err) : 0;
    // On failure the line keeps its text range and primary font metrics but has no glyphs and zero
    // width.
    if (U_FAILURE(err)) {
        Log::Warning(std::string("text: BiDi failed: ") + u_errorName(err));
        return line;
    }

    float pen = 0.0f;
    std::vector<FontId> used;
    for (int32_t r = 0; r < runs; ++r) {
        int32_t start = 0;
        int32_t length = 0;
        // Runs come in visual order, but `start` is a logical offset from `begin`, which is why it
        // is added back below.
        const bool runRtl = ubidi_getVisualRun(_bidi, r, &start, &length) == UBIDI_RTL;
        // Cut the directional run where the font or script changes, in logical order...
        std::vector<Item> pieces;
        const std::size_t runBegin = begin + static_cast<std::size_t>(start);
        const std::size_t runEnd = runBegin + static_cast<std::size_t>(length);
        for (std::size_t i = runBegin; i < runEnd;) {
            std::size_t j = i + 1;
            while (j < runEnd && _fontOf[j - begin] == _fontOf[i - begin] && _scriptOf[j - begin] == _scriptOf[i - begin]) ++j;
            if (_fontOf[i - begin] == kObjectFont) j = i + 1;  // each object is a piece of its own
            pieces.push_back(Item{i, j, _fontOf[i - begin], _scriptOf[i - begin]});
            i = j;
        }
        // ...and lay the pieces out right to left when the run reads that way.
        if (runRtl) std::reverse(pieces.begin(), pieces.end());
        // HarfBuzz returns right-to-left glyphs already in visual order, so only the order of the
        // pieces needed reversing. A right-to-left run with logical pieces A then B is drawn as B,
        // then A to its right.
        for (const Item& piece : pieces) {
            ShapeItem(text, begin, end, piece, runRtl, size, style, line, pen);
            if (std::find(used.begin(), used.end(), piece.font) == used.end()) used.push_back(piece.font);
        }
    }
    // A taller fallback font raises the line's ascent, descent or height; a smaller one changes
    // nothing, since each value is a maximum.
    for (FontId id : used) {
        if (const Font* font = _fonts.Get(id)) includeMetrics(*font);
    }
    line.width = pen;
    return line;
}

void TextShaper::ShapeItem(const UnicodeText& text, std::size_t lineBegin, std::size_t lineEnd, const Item& item,
                           bool rtl, float size, const TextStyle& style, ShapedLine& line, float& pen) {
    if (item.font == kObjectFont) {
        // An inline object is one unbreakable box: BiDi places it like any neutral character and
        // nothing shapes it. Its index is its rank among the text's objects.
        std::uint32_t index = 0;
        // Counted from the start of the text, not of the line, so the second object keeps index 1
        // even after wrapping to another line.
        for (std::size_t u = 0; u < item.begin; ++u) index += text.Units()[u] == static_cast<char16_t>(kObjectCharacter) ? 1u : 0u;
        ShapedGlyph glyph;
        glyph.font = kNoFont;
        glyph.glyph = index;
        glyph.object = true;
        glyph.cluster = text.Utf8Offset(item.begin);
        glyph.x = pen;
        const float em = index < style.objectAdvances.size() ? style.objectAdvances[index] : 1.0f;
        // NaN, infinite, zero and negative widths fall back to one em, and larger ones are capped
        // at 16 ems: a width of 20 at size 10 gives 160 pixels.
        glyph.advance = (std::isfinite(em) && em > 0.0f ? std::min(em, 16.0f) : 1.0f) * size;
        glyph.rightToLeft = rtl;
        pen += glyph.advance;
        line.glyphs.push_back(glyph);
        return;
    }
    const Font* font = _fonts.Get(item.font);
    // A piece without a font adds no glyphs and leaves the pen where it was.
    if (font == nullptr) return;
    hb_buffer_clear_contents(_buffer);
    // The whole line is context, so Arabic joining across a font or script cut stays right.
    hb_buffer_add_utf16(_buffer, reinterpret_cast<const uint16_t*>(text.Units().data() + lineBegin),
                        static_cast<int>(lineEnd - lineBegin), static_cast<unsigned>(item.begin - lineBegin),
                        static_cast<int>(item.end - item.begin));
    // Clearing the buffer also dropped the previous piece's direction, script and language, so all
    // three are set again for each piece.
    hb_buffer_set_direction(_buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(_buffer, HbScript(item.script));
    const char* language = style.language.empty() ? DefaultLanguage(FamilyOf(item.script, _han)) : style.language.c_str();
    hb_buffer_set_language(_buffer, hb_language_from_string(language, -1));
    hb_shape(font->ShapingFont(), _buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    // Converts font units to pixels: with 1000 units per em and size 20, an advance of 500 becomes
    // 10 pixels.
    const float scale = size / static_cast<float>(font->UnitsPerEm());
    line.glyphs.reserve(line.glyphs.size() + count);
    for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        glyph.font = item.font;
        glyph.glyph = infos[g].codepoint;
        // HarfBuzz numbers clusters from the start of the text it was given, here the line. With
        // lineBegin at 10, cluster 3 is unit 13, which is then mapped to its UTF-8 byte offset.
        glyph.cluster = text.Utf8Offset(std::min(lineBegin + infos[g].cluster, text.Length()));
        // Offsets shift only where this glyph is drawn. The pen moves by the advance alone, so a
        // mark placed over its base does not push later glyphs aside.
        glyph.x = pen + static_cast<float>(positions[g].x_offset) * scale;
        glyph.y = static_cast<float>(positions[g].y_offset) * scale;
        glyph.advance = static_cast<float>(positions[g].x_advance) * scale;
        glyph.rightToLeft = rtl;
        pen += glyph.advance;
        line.glyphs.push_back(glyph);
    }
}

}  // namespace engine
