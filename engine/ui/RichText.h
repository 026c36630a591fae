#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

/// The style of a stretch of rich text.
struct RichTextSpan {
    /// Byte range in the plain text.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<Color> color;
    /// Size in canvas units; 0 keeps the text's own size.
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
};

/// A picture of the text's sprite sheet placed in the line: it stands as one U+FFFC character.
struct RichTextSprite {
    /// Byte offset of its U+FFFC in the plain text.
    std::size_t offset = 0;
    /// The picture's index in the sprite sheet.
    int index = 0;
};

/// Plain text with the styles of its stretches, in order and covering it without gaps, and the
/// inline pictures in reading order.
struct RichTextResult {
    std::string plain;
    std::vector<RichTextSpan> spans;
    std::vector<RichTextSprite> sprites;
};

/// Reads the tags of rich text: <b>, <i>, <size=N> and <color=#RRGGBB>, <color=#RRGGBBAA> or a colour
/// name (red, green, blue, white, black, yellow, cyan, magenta, grey, orange...), nested as deep as
/// needed, values optionally in quotes, and <sprite=N>, which stands alone (it has no closing tag)
/// and becomes one U+FFFC in the plain text: picture N of the sprite sheet, drawn inline. Only tags that open and close in proper nesting count; an
/// unknown tag, a closing tag without its opening one, one closing out of order and one never
/// closed are kept as the text they are, so a stray "<" in a player's name still shows.
class RichText {
public:
    static RichTextResult Parse(std::string_view text);
    /// The text as it is, tags and all, in one unstyled stretch (U+FFFC shows as U+FFFD).
    static RichTextResult Literal(std::string_view text);
    /// A colour from "#RGB", "#RRGGBB", "#RRGGBBAA" or a name; nullopt when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
