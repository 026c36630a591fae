/*
 * Blends two colours channel by channel, alpha included: a channel going from 0.2 to 0.6 at t 0.5
 * gives 0.4.
 */
#include "engine/core/Color.h"

#include <algorithm>

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
