#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/FontRegistry.h"

namespace engine {

/// Base direction of a paragraph.
enum class TextDirection : std::uint8_t {
    Auto,         ///< from the first strong character (Unicode BiDi rule P2), left to right if none
    LeftToRight,
    RightToLeft,
};

/// How a text is to be shaped.
struct TextStyle {
    /// The font to draw with; code points it lacks fall back per code point by script.
    /// kNoFont: each script uses its family font.
    FontId font = kNoFont;
    FontWeight weight = FontWeight::Regular;
    TextDirection direction = TextDirection::Auto;
    /// BCP 47 language ("ja", "zh", "ko", "ar"...). Picks the Han glyph forms of the CJK face and
    /// language-specific shaping; empty: guessed from the text itself.
    std::string language;
    /// Multiplies the distance between baselines of wrapped lines.
    float lineSpacing = 1.0f;
    /// Widths in ems of the inline objects (each U+FFFC of the text, in reading order: a picture drawn
    /// in the line by the caller); objects past the end of the list are one em wide.
    std::vector<float> objectAdvances;
};

/// The character that stands for one inline object (a picture in a line of text).
inline constexpr char32_t kObjectCharacter = U'\uFFFC';

/// One positioned glyph, in pixels at the shaped size.
struct ShapedGlyph {
    FontId font = kNoFont;
    std::uint32_t glyph = 0;
    /// Byte offset in the UTF-8 text of the first character this glyph draws.
    std::uint32_t cluster = 0;
    /// Pen position of the glyph from the line's left edge (x right) and baseline (y up).
    float x = 0.0f;
    float y = 0.0f;
    float advance = 0.0f;
    /// True when the glyph belongs to a right-to-left run.
    bool rightToLeft = false;
    /// An inline object's place, not a glyph: `font` is kNoFont and `glyph` the object's index (its
    /// rank among the text's U+FFFC characters); the caller draws it in [x, x + advance].
    bool object = false;
};

/// One line of glyphs in visual order (left to right on screen).
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    /// Sum of the advances: the line's width in pixels.
    float width = 0.0f;
    /// Pixels above and below the baseline, the largest of the fonts used.
    float ascent = 0.0f;
    float descent = 0.0f;
    /// Distance from this baseline to the next one (before the style's line spacing).
    float lineHeight = 0.0f;
    /// Distance from the top of the whole text to this line's baseline.
    float baseline = 0.0f;
    /// The paragraph's base direction (right-aligned text reads from here).
    bool rightToLeft = false;
    /// Byte range of the UTF-8 text on this line (trailing spaces and the line break excluded).
    std::size_t textBegin = 0;
    std::size_t textEnd = 0;
};

/// A shaped, possibly wrapped, text block.
struct ShapedText {
    std::vector<ShapedLine> lines;
    /// Width of the widest line and height of all lines, in pixels.
    float width = 0.0f;
    float height = 0.0f;
    /// The size in pixels per em the text was shaped at.
    float size = 0.0f;
};

}  // namespace engine
