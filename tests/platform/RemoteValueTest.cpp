/*
 * A table drives RemoteValue through its four conversions, to text, double, whole number and bool,
 * where an empty optional means that the value has no such reading. A second test pins the number
 * of built-in defaults and two keys that must not have one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/RemoteConfigDefaults.h"
#include "platform/RemoteValue.h"

TEST(RemoteValue, ConvertsByTheStandardRules) {
    struct Case {
        RemoteValue value;
        std::string text;
        std::optional<double> number;
        std::optional<std::int64_t> whole;
        std::optional<bool> flag;
    };
    // Whole numbers are cut toward zero, so -2.9 gives -2, while the flag looks at the uncut
    // number: 0.75 is 0 as a whole number but still true. The words true and false convert to a
    // flag only. 1e300 is a valid double but does not fit 64 bits, so just its whole number is
    // empty.
    const Case cases[] = {
        {RemoteValue::Bool(true), "True", 1.0, 1, true},
        {RemoteValue::Bool(false), "False", 0.0, 0, false},
        {RemoteValue::Int(240), "240", 240.0, 240, true},
        {RemoteValue::Int(0), "0", 0.0, 0, false},
        {RemoteValue::Float(1.5), "1.5", 1.5, 1, true},
        {RemoteValue::Float(0.75), "0.75", 0.75, 0, true},
        {RemoteValue::Float(-2.9), "-2.9", -2.9, -2, true},
        {RemoteValue::Text("1.0"), "1.0", 1.0, 1, true},
        {RemoteValue::Text(" 0.05 "), " 0.05 ", 0.05, 0, true},
        {RemoteValue::Text("+7"), "+7", 7.0, 7, true},
        {RemoteValue::Text("TRUE"), "TRUE", std::nullopt, std::nullopt, true},
        {RemoteValue::Text("false"), "false", std::nullopt, std::nullopt, false},
        {RemoteValue::Text("3;3"), "3;3", std::nullopt, std::nullopt, std::nullopt},
        {RemoteValue::Text("12abc"), "12abc", std::nullopt, std::nullopt, std::nullopt},
        {RemoteValue::Text(""), "", std::nullopt, std::nullopt, std::nullopt},
        {RemoteValue::Text("nan"), "nan", std::nullopt, std::nullopt, std::nullopt},
        {RemoteValue::Text("1e300"), "1e300", 1e300, std::nullopt, true},
        {RemoteValue(), "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(c.value.ToDouble(), c.number);
        EXPECT_EQ(c.value.ToLong(), c.whole);
        EXPECT_EQ(c.value.ToBool(), c.flag);
    }
}

TEST(RemoteConfigDefaults, HoldsEveryShippedKey) {
    const auto& all = RemoteConfigDefaults::All();
    // Adding or removing a default means changing this count too.
    EXPECT_EQ(all.size(), 79u);
    // The two keys read without a default must stay without one: their readers rely on "" and 0.
    EXPECT_FALSE(all.contains("DailyGiftLoopList"));
    EXPECT_FALSE(all.contains("enable_rate"));
}
