/*
 * Turns text with tags into plain text, spans of style over it and a list of inline pictures.
 * Parse works in two passes: the first reads the tags and pairs them, the second copies the text
 * between matched tags while a stack holds the current style. Anything that is not a known,
 * properly paired tag stays visible as text. Literal skips the tags entirely and gives the whole
 * text one unstyled span. Span and picture positions are byte offsets into the plain text, not
 * into the source.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color, Sprite };

// The UTF-8 form of U+FFFC, the character an inline picture stands as.
constexpr std::string_view kObjectUtf8 = "\xEF\xBF\xBC";
// More pictures than any sheet holds: a larger index is a typo, not a picture.
constexpr int kMaxSpriteIndex = 4095;

// One recognised tag. It only acts as markup once `matched` is set; until then its characters are
// ordinary text.
struct Tag {
    std::size_t begin = 0;  // byte range of the whole tag in the source
    std::size_t end = 0;
    TagKind kind = TagKind::Bold;
    bool closing = false;
    float size = 0.0f;
    Color color = Color::White();
    int sprite = 0;
    bool matched = false;
};

// Appends text; a U+FFFC written in the text itself would pass for a picture, so it shows as U+FFFD.
void AppendText(std::string& out, std::string_view text) {
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(kObjectUtf8, at);
        // On the last round `found` is npos and the length is cut to what remains, so this also
        // copies the tail.
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return;
        out.append("\xEF\xBF\xBD");
        at = found + kObjectUtf8.size();
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Only ASCII letters change, whatever the locale, so the bytes of multi-byte UTF-8 characters
    // pass through untouched.
    for (char& c : out) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag whose '<' is at `at`; nullopt when it is not a tag we know.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // In "1 < 2 <b>x</b>" the first '<' would reach as far as the '>' of the real tag; refusing it
    // lets the scan go on and find <b>.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Tag t;
    t.begin = at;
    t.end = close + 1;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t eq = body.find('=');
    // Without '=' the whole body is the name. Spaces are not trimmed, so "< b>" stays text.
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
    if (name == "b" || name == "i") {
        if (eq != std::string_view::npos) return std::nullopt;
        t.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return t;
    }
    if (name == "sprite") {
        // Stands alone: no closing tag, and only a plain index counts.
        int index = -1;
        // The number has to fill the whole value: "12px" stops early and an empty value fails, and
        // both leave the tag as text.
        const auto r = std::from_chars(value.data(), value.data() + value.size(), index);
        if (t.closing || r.ec != std::errc() || r.ptr != value.data() + value.size() || index < 0 || index > kMaxSpriteIndex)
            return std::nullopt;
        t.kind = TagKind::Sprite;
        t.sprite = index;
        // Set here because no closing tag will ever pair with it.
        t.matched = true;
        return t;
    }
    if (name != "size" && name != "color") return std::nullopt;
    t.kind = name == "size" ? TagKind::Size : TagKind::Color;
    // A closing tag carries no value: "</color>" counts, "</color=red>" is text.
    if (t.closing) return eq == std::string_view::npos ? std::optional<Tag>(t) : std::nullopt;
    if (t.kind == TagKind::Size) {
        float v = 0.0f;
        // from_chars also reads "inf" and "nan", so a successful parse does not yet mean a usable
        // size. Since 0 is refused as well, a style's size of 0 can mean that none was set.
        const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // Sizes past a screen's height are a typo or an attack on the glyph cache, not a style.
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(v) || v <= 0.0f || v > 1000.0f)
            return std::nullopt;
        t.size = v;
        return t;
    }
    const std::optional<Color> c = RichText::ParseColor(value);
    if (!c) return std::nullopt;
    t.color = *c;
    return t;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // Accepts 3, 4, 6 or 8 hex digits after '#'; other lengths or a bad digit give nullopt. Alpha
    // stays 1 when only three channels are written.
    if (!value.empty() && value.front() == '#') {
        const std::string_view h = value.substr(1);
        std::vector<int> d;
        for (char c : h) {
            const int v = Hex(c);
            if (v < 0) return std::nullopt;
            d.push_back(v);
        }
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (d.size() == 3 || d.size() == 4) {
            // Multiplying by 17 doubles the digit, as in the long form: f gives 255, and 8 gives
            // 136, the same as 88.
            for (std::size_t i = 0; i < d.size(); ++i) ch[i] = static_cast<float>(d[i] * 17) / 255.0f;
            return Color{ch[0], ch[1], ch[2], ch[3]};
        }
        if (d.size() == 6 || d.size() == 8) {
            for (std::size_t i = 0; i < d.size() / 2; ++i) ch[i] = static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
            return Color{ch[0], ch[1], ch[2], ch[3]};
        }
        return std::nullopt;
    }
    static const std::pair<const char*, Color> kNames[] = {
        {"black", {0, 0, 0, 1}},          {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},       {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},         {"cyan", {0, 1, 1, 1}},          {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},     {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"navy", {0, 0, 0.5f, 1}},        {"teal", {0, 0.5f, 0.5f, 1}},    {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"maroon", {0.5f, 0, 0, 1}},      {"olive", {0.5f, 0.5f, 0, 1}},
    };
    const std::string name = Lower(value);
    for (const auto& [n, c] : kNames)
        if (name == n) return c;
    return std::nullopt;
}

RichTextResult RichText::Literal(std::string_view text) {
    RichTextResult out;
    AppendText(out.plain, text);
    // The span is added even for empty text, whereas Parse returns no spans then.
    out.spans.push_back({0, out.plain.size(), {}, 0.0f, false, false});
    return out;
}

RichTextResult RichText::Parse(std::string_view text) {
    // First find the tags and pair them with a stack: only properly nested pairs are markup.
    std::vector<Tag> tags;
    // Indices into `tags` rather than pointers, because the vector may move its elements as it
    // grows.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        std::optional<Tag> t = ReadTag(text, i);
        if (!t) continue;
        tags.push_back(*t);
        const std::size_t index = tags.size() - 1;
        if (t->kind == TagKind::Sprite) {
            // already matched: it opens nothing
        } else if (!t->closing) {
            open.push_back(index);
        } else if (!open.empty() && tags[open.back()].kind == t->kind) {
            // In "<b><i>x</b></i>" the </b> meets an open <i> and stays text, then </i> closes
            // <i>. The <b> is never matched, so the result reads "<b>x</b>" with "x</b>" in
            // italics.
            tags[open.back()].matched = true;
            tags[index].matched = true;
            open.pop_back();
        }
        // A closing tag that does not close the innermost open tag stays text; the open one may
        // still be closed later.
        i = t->end - 1;
    }

    RichTextResult out;
    struct Style {
        std::optional<Color> color;
        float size = 0.0f;
        bool bold = false;
        bool italic = false;
    };
    // The bottom entry is the unstyled base and is never popped, so stack.back() is always valid.
    std::vector<Style> stack{Style{}};
    std::size_t cursor = 0;
    // Appends a piece in the current style. `object` is set only for the picture placeholder,
    // which AppendText would otherwise replace.
    auto emit = [&](std::string_view piece, bool object = false) {
        if (piece.empty()) return;
        const Style& s = stack.back();
        const std::size_t begin = out.plain.size();
        if (object) {
            out.plain.append(piece);
        } else {
            AppendText(out.plain, piece);
        }
        if (!out.spans.empty()) {
            RichTextSpan& last = out.spans.back();
            // Extends the last span when the style is the same, so "a<b></b>c" gives one span
            // instead of two.
            if (last.end == begin && last.color == s.color && last.size == s.size && last.bold == s.bold && last.italic == s.italic) {
                last.end = out.plain.size();
                return;
            }
        }
        out.spans.push_back({begin, out.plain.size(), s.color, s.size, s.bold, s.italic});
    };
    for (const Tag& t : tags) {
        // The cursor does not move for an unmatched tag, so its characters go out with the next
        // piece.
        if (!t.matched) continue;
        // The text before the tag has to go out before the stack changes, or it would take on the
        // wrong style.
        emit(text.substr(cursor, t.begin - cursor));
        cursor = t.end;
        if (t.kind == TagKind::Sprite) {
            // Recorded before the placeholder is appended, so the offset points at its first byte.
            out.sprites.push_back({out.plain.size(), t.sprite});
            emit(kObjectUtf8, true);
            continue;
        }
        if (t.closing) {
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Starts from a copy of the enclosing style, so a size inside bold text stays bold, and
        // popping it restores what was there before.
        Style s = stack.back();
        switch (t.kind) {
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Italic: s.italic = true; break;
            case TagKind::Size: s.size = t.size; break;
            case TagKind::Color: s.color = t.color; break;
            case TagKind::Sprite: break;
        }
        stack.push_back(s);
    }
    // Matched tags come in nested pairs, so by now the stack is back at the base and the tail is
    // unstyled.
    emit(text.substr(cursor));
    return out;
}

}  // namespace engine
