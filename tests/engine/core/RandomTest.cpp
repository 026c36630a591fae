#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    struct Case {
        int min, max, low, high;  // every draw in [low, high], and both ends are drawn
    };
    const Case cases[] = {{0, 1, 0, 0},   {0, 5, 0, 4},   {-3, 3, -3, 2},
                          {5, 5, 5, 5},   {5, 2, 3, 5},   {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1}};
    Random random(7);
    for (const auto& c : cases) {
        int seenLow = INT_MAX, seenHigh = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_TRUE(v >= c.low && v <= c.high) << c.min << ".." << c.max << " gave " << v;
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        EXPECT_EQ(seenLow, c.low) << c.min << ".." << c.max;
        EXPECT_EQ(seenHigh, c.high) << c.min << ".." << c.max;
    }
    // The widest range does not overflow.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, IntRangeIsEvenlySpread) {
    Random random(11);
    std::array<int, 10> counts{};
    for (int i = 0; i < 100000; ++i) ++counts[static_cast<size_t>(random.Range(0, 10))];
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(Random, FloatsStayWithinBothEnds) {
    Random random(3);
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {-5, 5}, {3, 3}, {1, -1}, {0.1f, 0.1000001f}, {-1e30f, 1e30f}};
    for (const auto& c : cases) {
        const float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = random.Range(c.min, c.max);
            ASSERT_TRUE(v >= low && v <= high) << c.min << ".." << c.max << " gave " << v;
        }
    }
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(Random, ASeedGivesTheSameSequence) {
    auto draw = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) out.push_back(static_cast<float>(r.Range(0, 1000)) + r.Value());
        return out;
    };
    Random a(42), b(42), c(43);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.InitState(42);
    EXPECT_EQ(first, draw(a)) << "reseeding restarts the sequence";
    Random zero(0);
    EXPECT_NE(zero.NextUInt() | zero.NextUInt() | zero.NextUInt(), 0u) << "seed 0 is a working seed";
}

TEST(Random, TheGlobalSourceCanBeReseededOrReplaced) {
    Random scripted(99), reference(99);
    Random* previous = Random::SetGlobal(&scripted);
    EXPECT_EQ(&Random::Global(), &scripted);
    EXPECT_EQ(Random::Global().Range(0, 1000000), reference.Range(0, 1000000));
    EXPECT_EQ(Random::SetGlobal(nullptr), &scripted);
    EXPECT_EQ(&Random::Global(), previous);

    Random::Global().InitState(5);
    const int first = Random::Global().Range(0, 1000000);
    Random::Global().InitState(5);
    EXPECT_EQ(Random::Global().Range(0, 1000000), first);
}
