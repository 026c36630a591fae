/*
 * Runs a full layout per call and keeps only its totals, so nothing is cached between calls.
 */
#include "engine/text/TextMeasurer.h"

namespace engine {

TextMeasurer::TextMeasurer(FontRegistry& fonts) : _layout(fonts) {}

TextMeasurer& TextMeasurer::Shared() {
    static TextMeasurer measurer(FontRegistry::Shared());
    return measurer;
}

TextSize TextMeasurer::Measure(std::string_view utf8, float size, const TextStyle& style, float maxWidth) {
    const ShapedText shaped = _layout.Layout(utf8, size, style, maxWidth);
    return TextSize{shaped.width, shaped.height};
}

// Empty text counts as 0 lines, while "a\n" counts as 2 because the empty paragraph after the
// break gets its own line.
int TextMeasurer::LineCount(std::string_view utf8, float size, float maxWidth, const TextStyle& style) {
    return static_cast<int>(_layout.Layout(utf8, size, style, maxWidth).lines.size());
}

}  // namespace engine
