#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Perlin.h"

using engine::Perlin;

TEST(Perlin, WholeNumberPointsAndBadInputGiveOneHalf) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float points[][2] = {{0, 0}, {1, 0}, {0, 7}, {-3, 12}, {255, 256}, {1e6f, -1e6f}, {1e30f, 3}, {inf, 0}, {0, nan}};
    for (const auto& p : points) EXPECT_FLOAT_EQ(Perlin::Noise(p[0], p[1]), 0.5f) << p[0] << "," << p[1];
}

TEST(Perlin, StaysInRangeVariesAndIsSmooth) {
    float lowest = 1, highest = 0, largestStep = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = -50.0f + i * 0.37f, y = -50.0f + j * 0.41f;
            const float v = Perlin::Noise(x, y);
            ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << x << "," << y << " gave " << v;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            largestStep = std::max(largestStep, std::fabs(Perlin::Noise(x + 0.001f, y + 0.001f) - v));
        }
    }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    EXPECT_LT(largestStep, 0.01f) << "a tiny move must give a tiny change";
}

TEST(Perlin, RepeatsEvery256AndIsTheSameEveryCall) {
    for (float x = -4.0f; x < 4.0f; x += 0.25f) {
        for (float y = -4.0f; y < 4.0f; y += 0.375f) {
            const float v = Perlin::Noise(x, y);
            EXPECT_EQ(Perlin::Noise(x, y), v);
            EXPECT_EQ(Perlin::Noise(x + 256.0f, y), v) << x << "," << y;
            EXPECT_EQ(Perlin::Noise(x, y - 512.0f), v) << x << "," << y;
        }
    }
}
