#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One piece of a skid trail: from the previous mark of the same trail to this one.
struct SkidMark {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float width = 0.2f;
    float intensity = 0.0f;  ///< 0..1, how dark
    int previous = -1;       ///< index of the mark this one continues, -1 for a trail's start
};

/// The trails tyres leave where they slip hard. Only data: a renderer draws `marks()`, and
/// without one (headless) the trails are simply kept. A fixed ring of marks, oldest overwritten.
class SkidMarks {
public:
    explicit SkidMarks(std::size_t capacity = 2048);

    /// Adds a mark continuing trail `previous` (-1 starts a trail); returns its index for the next call.
    int add(const glm::vec3& position, const glm::vec3& normal, float width, float intensity, int previous);
    const std::vector<SkidMark>& marks() const { return _marks; }
    /// Marks added since creation (grows past the capacity while old ones are overwritten).
    std::size_t added() const { return _added; }
    void clear();

    /// Slip reading from which a tyre leaves a trail.
    float threshold = 1.0f;

private:
    std::vector<SkidMark> _marks;
    // Per slot, the last mark that continued it and whether more than one ever did: overwriting a
    // slot cuts its followers' link without a walk over the whole ring (a full ring is the normal
    // state of a long drive, and every new mark overwrites one).
    std::vector<int> _follower;
    std::vector<bool> _manyFollowers;
    std::size_t _capacity;
    std::size_t _next = 0;
    std::size_t _added = 0;
};

}  // namespace engine
