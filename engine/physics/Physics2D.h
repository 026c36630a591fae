#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One collider of the 2D query layer: a circle or a turned box.
struct Collider2D {
    enum class Shape { Circle, Box };
    std::uint32_t id = 0;
    Shape shape = Shape::Circle;
    glm::vec2 center{0.0f};
    float radius = 0.5f;          ///< circle
    glm::vec2 halfSize{0.5f};     ///< box
    float angleDegrees = 0.0f;    ///< box, counter-clockwise
    int layer = 0;
    std::uint64_t userData = 0;
};

struct RaycastHit2D {
    std::uint32_t id = 0;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
};

/// Overlap and ray queries on flat shapes (interface hit tests, floating bubbles). Plain geometry:
/// nothing here simulates, so there is no solver to keep in step with the 3D world.
class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    /// Adds a collider and returns its id (never 0).
    std::uint32_t addCircle(const glm::vec2& center, float radius, int layer = 0, std::uint64_t userData = 0);
    std::uint32_t addBox(const glm::vec2& center, const glm::vec2& halfSize, float angleDegrees = 0.0f, int layer = 0,
                         std::uint64_t userData = 0);
    void remove(std::uint32_t id);
    /// The collider, or null once removed; valid until the next add or remove.
    Collider2D* find(std::uint32_t id);
    std::size_t size() const { return _colliders.size(); }

    /// Ids of the colliders containing the point, oldest first.
    std::vector<std::uint32_t> overlapPoint(const glm::vec2& point, std::uint32_t layerMask = kAllLayers) const;
    /// Ids of the colliders touching the circle, oldest first.
    std::vector<std::uint32_t> overlapCircle(const glm::vec2& center, float radius, std::uint32_t layerMask = kAllLayers) const;
    /// The first collider along the ray; a ray starting inside a collider hits it at distance 0.
    std::optional<RaycastHit2D> raycast(const glm::vec2& origin, const glm::vec2& direction, float maxDistance,
                                        std::uint32_t layerMask = kAllLayers) const;

private:
    std::vector<Collider2D> _colliders;  // id order
    std::uint32_t _nextId = 1;
};

}  // namespace engine
