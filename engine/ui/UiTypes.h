#pragma once
#include "engine/text/TextAnchor.h"
#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

/// Channel by channel product: a graphic's colour under a group's alpha or a transition tint.
inline Color Tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
/// Every channel times `k` (the brightness multiplier of transitions).
inline Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

/// An axis-aligned rectangle in canvas units, origin at the bottom left, y up.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static UiRect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside, so a point on the border of two touching buttons hits one of them.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    /// The overlap of two rectangles (zero-sized when they do not overlap).
    UiRect Intersect(const UiRect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min());
        const glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    bool operator==(const UiRect&) const = default;
};

/// Insets in canvas units, as layout groups use them for padding.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};


/// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
inline glm::vec2 AnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
