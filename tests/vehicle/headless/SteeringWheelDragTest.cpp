/*
 * Checks that a drag around the wheel's hub adds up signed turns inside a limit, and that an angle
 * becomes a steer value of the opposite sign. The drag object carries state from one Turn call to
 * the next, so a case starts with a new object and Grab, then feeds the returned angle back in.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "vehicle/SteeringWheelDrag.h"

namespace {

// A press grabbed at the first finger position, then dragged through the rest: where the wheel ends.
TEST(SteeringWheelDrag, FingerDragsTurnTheWheelTheShortWayWithinItsLimit) {
    const struct {
        const char* name;
        float start;
        float limit;
        std::vector<glm::vec2> fingers;
        float angle;
    } cases[] = {
        {"the grab alone does not jump to the finger", 30.0f, 180.0f, {{100, 0}}, 30.0f},
        {"a quarter turn counter-clockwise is positive", 0.0f, 180.0f, {{100, 0}, {70, 70}, {0, 100}}, 90.0f},
        {"a quarter turn clockwise is negative", 0.0f, 180.0f, {{0, 100}, {70, 70}, {100, 0}}, -90.0f},
        {"across six o'clock by the short way", 0.0f, 180.0f, {{-100, 0}, {-60, -80}, {-5, -100}, {5, -100}, {0, -100}}, 90.0f},
        {"held at the limit", 0.0f, 100.0f, {{100, 0}, {0, 100}, {-100, 0}}, 100.0f},
        {"a finger on the hub turns nothing", 10.0f, 180.0f, {{0, 100}, {0, 0}}, 10.0f},
    };
    for (const auto& c : cases) {
        SteeringWheelDrag drag;
        drag.Grab();
        float angle = c.start;
        // At six o'clock the first step goes from 180 to about -127 degrees; that raw change of
        // -307 must count as +53 for the sum to reach 90.
        for (const glm::vec2& finger : c.fingers) angle = drag.Turn(angle, finger, c.limit);
        EXPECT_NEAR(angle, c.angle, 0.2f) << c.name;
    }
}

TEST(SteeringWheelDrag, SteerValueIsMinusTheShareOfTheLimitTimesTheCurve) {
    // An empty curve must leave the share unscaled: 90 of 180 gives -0.5, which the flat 0.5 curve
    // halves to -0.25.
    engine::AnimationCurve none;
    const engine::AnimationCurve half({{0.0f, 0.5f}, {1.0f, 0.5f}});
    const struct {
        float angle;
        float limit;
        const engine::AnimationCurve& curve;
        float value;
    } cases[] = {
        {90.0f, 180.0f, none, -0.5f}, {-180.0f, 180.0f, none, 1.0f}, {90.0f, 180.0f, half, -0.25f}, {45.0f, 0.0f, none, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SteeringWheelDrag::SteerValue(c.angle, c.limit, c.curve), c.value) << c.angle << " of " << c.limit;
}

}  // namespace
