/*
 * Checks that the stored counter adds one to the saved integer, takes a missing or wrongly typed
 * value as zero, and saves the same number it returns.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredCounter.h"

using engine::PlayerPrefs;

// A stored count is outside input: whatever it holds, counting on never overflows.
TEST(StoredCounter, CountsUpAndStaysAtTheLargestInt) {
    const struct {
        std::optional<int> stored;
        int expected;
    } cases[] = {
        {std::nullopt, 1}, {0, 1}, {41, 42}, {-5, -4}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN + 1},
    };
    PlayerPrefs::Close();
    for (const auto& c : cases) {
        // The nullopt row writes nothing, so a count left from earlier would make its result
        // differ from 1.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("session_counter", *c.stored);
        // The -999 only labels the row without a stored value in a failure message.
        EXPECT_EQ(engine::StoredCounter::Increment("session_counter"), c.expected) << c.stored.value_or(-999);
        EXPECT_EQ(PlayerPrefs::GetInt("session_counter"), c.expected);
    }
    PlayerPrefs::SetString("session_counter", "x");  // another type counts as missing
    EXPECT_EQ(engine::StoredCounter::Increment("session_counter"), 1);
    PlayerPrefs::DeleteAll();
}
