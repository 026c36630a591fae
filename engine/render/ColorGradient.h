#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Colour along 0..1 (a particle's life, a line's length), linear between keys.
class ColorGradient {
public:
    struct Key {
        float time;
        glm::vec4 color;
    };
    ColorGradient() = default;
    /// From `start` at 0 to `end` at 1.
    ColorGradient(const glm::vec4& start, const glm::vec4& end) : _keys{{0.0f, start}, {1.0f, end}} {}

    /// Adds a key, keeping keys in time order.
    void AddKey(float time, const glm::vec4& color);
    /// The colour at `t` (clamped to 0..1); white with no keys.
    glm::vec4 Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
