#pragma once
#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

/// Width and height in pixels.
struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// Measures shaped text for line-fitting code. Pure CPU work over the font files, so a measure is the
/// same headless and in the window, and the same as what the renderer draws from TextLayout.
class TextMeasurer {
public:
    explicit TextMeasurer(FontRegistry& fonts);

    /// The measurer over FontRegistry::Shared() (main thread).
    static TextMeasurer& Shared();

    /// Size of `utf8` at `size` pixels per em, wrapped at `maxWidth` when that is above 0.
    TextSize Measure(std::string_view utf8, float size, const TextStyle& style = {}, float maxWidth = 0.0f);
    /// Number of lines `utf8` takes when wrapped at `maxWidth`.
    int LineCount(std::string_view utf8, float size, float maxWidth, const TextStyle& style = {});

    TextLayout& Layout() { return _layout; }

private:
    TextLayout _layout;
};

}  // namespace engine
