#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"

namespace engine {

template <class T>
class TypeBuilder;
class SpriteSheet;

/// A text drawn in the element's rectangle, shaped by the engine's text layer (so Arabic joins and
/// reads right to left, Thai and CJK wrap at their own break points), with rich-text tags, nine
/// alignments, wrapping, best fit and line spacing.
///
/// Lines are wrapped at the text's own size; a <size> tag scales its glyphs and pushes the rest of
/// the line along, but does not re-wrap or grow the line's height. A <sprite=N> picture is one em
/// high (as wide as its aspect makes it), sits on the baseline like a capital with a descender's
/// depth below, and moves with its line through BiDi and wrapping as one character.
class Text : public Graphic, public ILayoutElement {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Text>& type);
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    /// One glyph as laid out: pen position on its baseline in the element's own units (relative to
    /// the pivot), its size in units per em, and its style.
    struct PlacedGlyph {
        FontId font = kNoFont;
        std::uint32_t glyph = 0;
        std::uint32_t cluster = 0;  ///< byte offset in the plain text
        glm::vec2 pen{0.0f};
        float advance = 0.0f;
        float size = 0.0f;
        Color color = Color::White();
        bool bold = false;
        bool italic = false;
        /// The picture of the sprite sheet this stands for (<sprite=N>); -1 for a glyph.
        int sprite = -1;
    };

    std::string text;
    /// A font registered with the font registry by name; empty: each script's family font.
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    /// BCP 47 language of the text ("ja", "ar"...), for glyph forms; empty guesses from the text.
    std::string language;
    /// The sprite sheet <sprite=N> draws from, as an asset path; empty: the default sheet
    /// (`SpriteSheet::Default`).
    std::string spriteSheet;

    /// Lays the text out now (the canvas does it each pass; cached while nothing changed).
    void Rebuild();
    const std::vector<PlacedGlyph>& placedGlyphs() const { return _glyphs; }
    /// The size used after best fit.
    int shownFontSize() const { return _shownSize; }
    int lineCount() const { return _lines; }
    /// The plain text shown (tags removed).
    const std::string& plainText() const { return _rich.plain; }

    void Populate(GraphicContext& ctx) const override;
    void OnRectPlaced() override { Rebuild(); }
    LayoutSizes LayoutInput(int axis) const override;

private:
    TextStyle BaseStyle() const;
    /// The base style with the widths of the inline pictures of `rich`.
    TextStyle StyleFor(const RichTextResult& rich) const;
    ShapedText Shape(int size, float maxWidth) const;

    // What the cached layout was made from.
    struct Key {
        std::string text, font, language, spriteSheet;
        int fontSize = 0, minSize = 0, maxSize = 0;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        bool rich = false, bestFit = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode h = HorizontalWrapMode::Wrap;
        VerticalWrapMode v = VerticalWrapMode::Truncate;
        Color color = Color::White();
        UiRect rect;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;
    // Whether the cached layout was made from what the text holds now (MakeKey() == _key, without
    // copying four strings: it is asked for every text at every layout).
    bool KeyHolds() const;

    std::vector<PlacedGlyph> _glyphs;
    RichTextResult _rich;
    TextStyle _style;  // of the cached layout
    std::shared_ptr<const SpriteSheet> _sheet;  // where its <sprite> pictures come from
    int _shownSize = 0;
    int _lines = 0;
    bool _built = false;
    Key _key;
};

}  // namespace engine
