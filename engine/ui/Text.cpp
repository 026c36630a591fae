/*
 * Lays out a string as positioned glyphs and inline pictures, then draws them as quads. Rebuild
 * parses the tags, shapes the plain text, picks the size, drops lines that overflow and stores the
 * result in _glyphs, with a key of the inputs so that an unchanged text is not laid out again.
 * Populate only reads that cached result, so Rebuild has to run first. LayoutInput works apart
 * from the cache and answers size questions from its own parse.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {
namespace {

// Slant of italic glyphs (x per unit of height above the baseline): the fonts carry no italic
// faces, so italics are sheared regular glyphs.
constexpr float kItalicShear = 0.2f;
// An inline picture is one em high and reaches this far below the baseline, so its middle is level
// with the middle of a capital.
constexpr float kSpriteDepth = 0.14f;

}  // namespace

TextStyle Text::BaseStyle() const {
    TextStyle s;
    if (!font.empty()) s.font = FontRegistry::Shared().Find(font);
    s.weight = (fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic) ? FontWeight::Bold : FontWeight::Regular;
    s.language = language;
    // NaN, infinite, zero or negative spacing falls back to 1.
    s.lineSpacing = std::isfinite(lineSpacing) && lineSpacing > 0.0f ? lineSpacing : 1.0f;
    return s;
}

// Adds one advance per inline picture, in the order of `rich.sprites`, as width over height: a 64
// by 32 picture gives 2. A picture that cannot be found still gets a square slot of 1, which keeps
// the later entries matched to their sprites.
TextStyle Text::StyleFor(const RichTextResult& rich) const {
    TextStyle s = BaseStyle();
    if (rich.sprites.empty()) return s;
    const std::shared_ptr<const SpriteSheet> sheet = spriteSheet.empty() ? SpriteSheet::Default() : Resources::Load<SpriteSheet>(spriteSheet);
    for (const RichTextSprite& sprite : rich.sprites) {
        const Sprite* picture = sheet ? sheet->At(sprite.index) : nullptr;
        s.objectAdvances.push_back(picture && picture->rect.height > 0.0f ? picture->rect.width / picture->rect.height : 1.0f);
    }
    return s;
}

// Reads _rich and _style, so Rebuild must fill both before calling this. A maxWidth of 0 means no
// wrapping.
ShapedText Text::Shape(int size, float maxWidth) const {
    return TextMeasurer::Shared().Layout().Layout(_rich.plain, static_cast<float>(std::max(1, size)), _style, maxWidth);
}

Text::Key Text::MakeKey() const {
    Key k;
    k.text = text;
    k.font = font;
    k.language = language;
    k.spriteSheet = spriteSheet;
    k.fontSize = fontSize;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    k.style = fontStyle;
    k.lineSpacing = lineSpacing;
    k.rich = supportRichText;
    k.bestFit = resizeTextForBestFit;
    k.alignment = alignment;
    k.h = horizontalOverflow;
    k.v = verticalOverflow;
    k.color = color;
    if (const RectTransform* rt = rectTransform()) k.rect = rt->rect();
    return k;
}

// Must compare every field MakeKey copies. A field added there but not here could change without
// the text being laid out again.
bool Text::KeyHolds() const {
    const Key& k = _key;
    const RectTransform* rt = rectTransform();
    return k.text == text && k.font == font && k.language == language && k.spriteSheet == spriteSheet &&
           k.fontSize == fontSize && k.minSize == resizeTextMinSize && k.maxSize == resizeTextMaxSize &&
           k.style == fontStyle && k.lineSpacing == lineSpacing && k.rich == supportRichText &&
           k.bestFit == resizeTextForBestFit && k.alignment == alignment && k.h == horizontalOverflow &&
           k.v == verticalOverflow && k.color == color && k.rect == (rt ? rt->rect() : UiRect{});
}

void Text::Rebuild() {
    if (_built && KeyHolds()) return;
    _key = MakeKey();
    _built = true;
    _glyphs.clear();
    _rich = supportRichText ? RichText::Parse(text) : RichText::Literal(text);
    _style = StyleFor(_rich);
    _sheet = _rich.sprites.empty() ? nullptr : (spriteSheet.empty() ? SpriteSheet::Default() : Resources::Load<SpriteSheet>(spriteSheet));
    const UiRect r = _key.rect;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // The floor of 1 keeps a rectangle of no width wrapping, since 0 would ask for unwrapped
    // lines.
    const float maxWidth = wrap ? std::max(r.width, 1.0f) : 0.0f;

    int size = std::clamp(fontSize, 1, 1000);
    ShapedText shaped;
    if (resizeTextForBestFit) {
        // The largest size that fits, by halving the range (each try is one layout).
        int lo = std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), 1, 1000);
        int hi = std::clamp(std::max(resizeTextMinSize, resizeTextMaxSize), 1, 1000);
        size = lo;
        // The smallest size is shaped before the search, so there is a result to show even when no
        // size fits.
        shaped = Shape(lo, maxWidth);
        while (lo < hi) {
            // Rounding up makes the search end: with lo 10 and hi 11, mid is 11, and either lo
            // rises to 11 or hi falls to 10. Rounding down would give 10 again and loop forever
            // whenever 10 fits.
            const int mid = (lo + hi + 1) / 2;
            ShapedText t = Shape(mid, maxWidth);
            // A wrapped text fits when no word is wider than the rectangle either.
            if (t.height <= r.height && t.width <= r.width + 0.5f) {
                lo = mid;
                size = mid;
                shaped = std::move(t);
            } else {
                hi = mid - 1;
            }
        }
    } else {
        shaped = Shape(size, maxWidth);
    }
    _shownSize = size;

    const glm::vec2 f = AnchorFraction(alignment);
    // Lines past the bottom are dropped when truncating (the first line always shows).
    std::size_t shown = shaped.lines.size();
    float blockHeight = shaped.height;
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        for (std::size_t i = 1; i < shaped.lines.size(); ++i) {
            if (shaped.lines[i].baseline + shaped.lines[i].descent > r.height + 0.5f) {
                shown = i;
                // The block now ends at the last line kept, so the alignment below places only
                // what is shown.
                blockHeight = shaped.lines[i - 1].baseline + shaped.lines[i - 1].descent;
                break;
            }
        }
    }
    _lines = static_cast<int>(shown);
    // An f.y of 1 puts the block's top at the top of the rectangle, and 0 puts its bottom at the
    // bottom. With r.y -50, height 100, a block of 40 and f.y 0.5, blockTop is 50 - 60 * 0.5 = 20,
    // so the block runs from 20 to -20.
    const float blockTop = r.y + r.height - (r.height - blockHeight) * (1.0f - f.y);
    const bool baseItalic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // Finds the first span that ends after the cluster. It relies on spans being sorted by end and
    // does not look at where a span starts; past the last span it returns null and the text's own
    // style applies.
    auto spanAt = [&](std::uint32_t cluster) -> const RichTextSpan* {
        auto it = std::upper_bound(_rich.spans.begin(), _rich.spans.end(), cluster,
                                   [](std::uint32_t c, const RichTextSpan& s) { return c < s.end; });
        return it == _rich.spans.end() ? nullptr : &*it;
    };
    for (std::size_t li = 0; li < shown; ++li) {
        const ShapedLine& line = shaped.lines[li];
        float extra = 0.0f;  // how much <size> tags widened the line so far
        std::vector<PlacedGlyph> placed;
        for (const ShapedGlyph& g : line.glyphs) {
            const RichTextSpan* span = spanAt(g.cluster);
            const float scale = (span && span->size > 0.0f) ? span->size / static_cast<float>(size) : 1.0f;
            PlacedGlyph p;
            p.font = g.font;
            p.glyph = g.glyph;
            p.cluster = g.cluster;
            // Baselines count downwards from the block's top while y here grows upwards, hence the
            // minus. The line's x and the block's top are added once the line's full width is
            // known.
            p.pen = glm::vec2(g.x * 1.0f + extra, -line.baseline + g.y);
            p.advance = g.advance * scale;
            p.size = static_cast<float>(size) * scale;
            // A tag's colour replaces the text's colour, and only the text's alpha is passed on
            // with it.
            p.color = (span && span->color) ? Tinted(*span->color, Color{1, 1, 1, color.a}) : color;
            p.bold = span && span->bold;
            p.italic = baseItalic || (span && span->italic);
            // For an inline object, g.glyph is an index into _rich.sprites and not a glyph of a
            // font.
            if (g.object) p.sprite = g.glyph < _rich.sprites.size() ? _rich.sprites[g.glyph].index : -1;
            // Added after this glyph's pen is set, so only the glyphs after it move. An advance of
            // 8 at scale 2 is drawn 16 wide and pushes the rest of the line by 8.
            extra += g.advance * (scale - 1.0f);
            placed.push_back(p);
        }
        const float width = line.width + extra;
        const float x0 = r.x + (r.width - width) * f.x;
        for (PlacedGlyph& p : placed) {
            p.pen += glm::vec2(x0, blockTop);
            _glyphs.push_back(p);
        }
    }
}

// Axis 0 gives the width without wrapping; otherwise it is the height at the width the rectangle
// has now, so that width must be settled before the height is asked for. Both use fontSize, not
// the size found by best fit.
LayoutSizes Text::LayoutInput(int axis) const {
    // Measured on a copy of the parse so asking for sizes never disturbs the drawn layout.
    const RichTextResult rich = supportRichText ? RichText::Parse(text) : RichText::Literal(text);
    const std::string& plain = rich.plain;
    const TextStyle style = StyleFor(rich);
    auto& layout = TextMeasurer::Shared().Layout();
    const float size = static_cast<float>(std::clamp(fontSize, 1, 1000));
    if (axis == 0) return {0.0f, layout.Layout(plain, size, style, 0.0f).width, -1.0f};
    const RectTransform* rt = rectTransform();
    const float width = (horizontalOverflow == HorizontalWrapMode::Wrap && rt) ? std::max(rt->rect().width, 1.0f) : 0.0f;
    return {0.0f, layout.Layout(plain, size, style, width).height, -1.0f};
}

void Text::Populate(GraphicContext& ctx) const {
    const RectTransform* rt = rectTransform();
    GlyphAtlas* atlas = ctx.list->atlas;
    if (!rt || !atlas) return;
    const float sf = ctx.scaleFactor > 0.0f ? ctx.scaleFactor * std::max(rt->canvasScale().y, 1e-3f) : 1.0f;
    ctx.list->SetState(nullptr, true, ctx.clipped, ctx.clip);
    for (const PlacedGlyph& g : _glyphs) {
        if (g.font == kNoFont) {
            // An inline picture: untinted by the text's colour (a coin stays gold), faded with it.
            const Sprite* picture = _sheet && g.sprite >= 0 ? _sheet->At(g.sprite) : nullptr;
            if (picture == nullptr || !picture->texture) continue;
            // At size 50 the picture reaches from 7 below the baseline to 43 above it.
            const glm::vec2 lo = g.pen - glm::vec2(0.0f, kSpriteDepth * g.size);
            const glm::vec2 hi = lo + glm::vec2(g.advance, g.size);
            const glm::vec2 corners[4] = {rt->LocalToCanvas(lo), rt->LocalToCanvas({hi.x, lo.y}), rt->LocalToCanvas(hi),
                                          rt->LocalToCanvas({lo.x, hi.y})};
            const glm::vec2 u0 = picture->UvMin(), u1 = picture->UvMax();
            const glm::vec2 uvs[4] = {u0, {u1.x, u0.y}, u1, {u0.x, u1.y}};
            ctx.list->SetState(picture->texture, false, ctx.clipped, ctx.clip);
            ctx.list->AddQuad(corners, uvs, Tinted(Color{1.0f, 1.0f, 1.0f, g.color.a}, ctx.tint));
            // Back to the atlas at once, because the glyph branch adds its quads without setting
            // the state itself.
            ctx.list->SetState(nullptr, true, ctx.clipped, ctx.clip);
            continue;
        }
        const int pixelSize = std::clamp(static_cast<int>(std::lround(g.size * sf)), 1, 512);
        const std::optional<AtlasGlyph> a = atlas->Glyph(g.font, g.glyph, pixelSize);
        // Glyphs with no pixels, such as spaces, need no quad; their advance is already in the
        // next pen position.
        if (!a || a->width == 0 || a->height == 0) continue;
        // Rasterised at screen size; back to own units for the quad.
        const float k = g.size / static_cast<float>(pixelSize);
        // `top` is measured up from the baseline, so a bitmap with top 10 and height 12 has its
        // lower edge at -2.
        const glm::vec2 lo = g.pen + glm::vec2(static_cast<float>(a->left), static_cast<float>(a->top - a->height)) * k;
        const glm::vec2 hi = lo + glm::vec2(static_cast<float>(a->width), static_cast<float>(a->height)) * k;
        // The shear is taken from the baseline, so points on it stay put: 10 units above moves 2
        // to the right, and parts below move left.
        const float shearLo = g.italic ? (lo.y - g.pen.y) * kItalicShear : 0.0f;
        const float shearHi = g.italic ? (hi.y - g.pen.y) * kItalicShear : 0.0f;
        const Color c = Tinted(g.color, ctx.tint);
        const int passes = g.bold ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            // Bold on a regular face: the glyph drawn twice, a hair apart.
            const float dx = static_cast<float>(pass) * std::max(g.size / 24.0f, 0.5f);
            const glm::vec2 corners[4] = {rt->LocalToCanvas({lo.x + shearLo + dx, lo.y}), rt->LocalToCanvas({hi.x + shearLo + dx, lo.y}),
                                          rt->LocalToCanvas({hi.x + shearHi + dx, hi.y}), rt->LocalToCanvas({lo.x + shearHi + dx, hi.y})};
            // The lower corners take v1 and the upper ones v0, the reverse of the sprite quads
            // above.
            const glm::vec2 uvs[4] = {{a->u0, a->v1}, {a->u1, a->v1}, {a->u1, a->v0}, {a->u0, a->v0}};
            ctx.list->AddQuad(corners, uvs, c);
        }
    }
}

}  // namespace engine
