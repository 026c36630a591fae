#include <gtest/gtest.h>

#include "rewards/FreePackRemoteValues.h"
#include "tests/support/LogCapture.h"

// With no remote override the pack is off: car 9 with 500 silver and 5 gold coins.
TEST(FreePackRemoteValues, TheBuiltInValueIsADisabledPack) {
    const FreePackRemoteValues pack = FreePackRemoteValues::FromRemote();
    EXPECT_FALSE(pack.Enabled());
    EXPECT_EQ(pack.Car_type(), eCar::carCamaro);
    EXPECT_EQ(pack.Levels_to_complete(), 10);
    EXPECT_EQ(pack.Silver_coins(), 500);
    EXPECT_EQ(pack.Gold_coins(), 5);
}

// Missing members, unusable values and a text that does not parse keep the record's defaults.
TEST(FreePackRemoteValues, WhatTheTextLacksKeepsTheDefaults) {
    struct Case {
        const char* text;
        eCar car;
        bool enabled;
        int silver;
        int gold;
    };
    const Case cases[] = {
        {R"({"enabled":true,"car_type":3,"gold_coins":2})", static_cast<eCar>(3), true, 5000, 2},
        {R"({"car_type":"12","silver_coins":250,})", static_cast<eCar>(12), false, 250, 5},
        {R"({"car_type":99,"silver_coins":"many"})", eCar::carCamaro, false, 5000, 5},
        {R"(not json)", eCar::carCamaro, false, 5000, 5},
        {"", eCar::carCamaro, false, 5000, 5},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FreePackRemoteValues pack = FreePackRemoteValues::FromJson(c.text);
        EXPECT_EQ(pack.car_type, c.car);
        EXPECT_EQ(pack.enabled, c.enabled);
        EXPECT_EQ(pack.silver_coins, c.silver);
        EXPECT_EQ(pack.gold_coins, c.gold);
        EXPECT_EQ(pack.levels_to_complete, 10);
    }
}
