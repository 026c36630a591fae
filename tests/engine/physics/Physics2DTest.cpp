/*
 * Checks overlap and ray queries against a flat world of one circle and one turned box. Every test
 * builds the same pair through a small struct and compares results with the ids returned when the
 * shapes were added, using layer masks to leave one of them out.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"

using engine::Physics2D;

namespace {
// A circle of radius 1 at the origin (layer 0) and a 2x1 box at (5, 0) turned 90 degrees (layer 1).
struct Flat {
    Flat() {
        circle = p.addCircle({0, 0}, 1.0f, 0);
        // The size is given as half extents, so after the turn the box covers x from 4.5 to 5.5
        // and y from -2 to 2.
        box = p.addBox({5, 0}, {2, 0.5f}, 90.0f, 1);
    }
    Physics2D p;
    std::uint32_t circle, box;
};
}  // namespace

TEST(Physics2D, OverlapPointAndCircleRespectShapesAndMasks) {
    Flat f;
    struct Case {
        glm::vec2 at;
        float radius;
        std::uint32_t mask;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {{0.5f, 0.5f}, 0.0f, Physics2D::kAllLayers, {f.circle}},
        {{0.8f, 0.8f}, 0.0f, Physics2D::kAllLayers, {}},        // outside the circle, inside its square
        {{5.0f, 1.9f}, 0.0f, Physics2D::kAllLayers, {f.box}},   // turned: the long side is vertical
        {{6.0f, 0.0f}, 0.0f, Physics2D::kAllLayers, {}},
        {{2.5f, 0.0f}, 2.0f, Physics2D::kAllLayers, {f.circle, f.box}},
        {{2.5f, 0.0f}, 2.0f, 1u << 1, {f.box}},
    };
    for (const Case& c : cases) {
        // Radius 0 makes this a point test. From (2.5, 0) the circle's edge is 1.5 away and the
        // box's face exactly 2, so with radius 2 a mere touch counts. The lists are compared in
        // order, circle before box.
        EXPECT_EQ(f.p.overlapCircle(c.at, c.radius, c.mask), c.expected) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(f.p.overlapPoint({0, 0}), (std::vector<std::uint32_t>{f.circle}));
}

TEST(Physics2D, RaycastFindsTheNearestShapeWithItsNormal) {
    Flat f;
    auto hit = f.p.raycast({-5, 0}, {1, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->id, f.circle);
    // From x = -5 to the circle's near edge at x = -1.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    auto onlyBox = f.p.raycast({-5, 0}, {1, 0}, 100.0f, 1u << 1);
    ASSERT_TRUE(onlyBox.has_value());
    EXPECT_EQ(onlyBox->id, f.box);
    // The mask hides the circle, so the ray runs on to the box's left face: 4.5 + 5 = 9.5.
    EXPECT_NEAR(onlyBox->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(onlyBox->normal.x, -1.0f, 1e-4f);
    // Three misses: a ray of length 3 stops short of the circle at 4, one at y = 3 passes above
    // both shapes, and a zero direction hits nothing.
    EXPECT_FALSE(f.p.raycast({-5, 0}, {1, 0}, 3.0f).has_value());
    EXPECT_FALSE(f.p.raycast({-5, 3}, {1, 0}, 100.0f).has_value());
    EXPECT_FALSE(f.p.raycast({-5, 0}, {0, 0}, 100.0f).has_value());
    // A ray that starts inside a shape hits it at once, at distance 0.
    auto inside = f.p.raycast({0, 0}, {1, 0}, 100.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->distance, 0.0f);
    f.p.remove(f.circle);
    EXPECT_EQ(f.p.find(f.circle), nullptr);
    EXPECT_EQ(f.p.raycast({-5, 0}, {1, 0}, 100.0f)->id, f.box);
}
