/*
 * Checks that eCarName gives the member's name for a named car and the plain decimal number for a
 * value without one, such as 29, 30 or the negative -3.
 */
#include <gtest/gtest.h>

#include "core/CarTypes.h"

TEST(CarTypes, MemberNamesAndRetiredSlots) {
    const struct {
        eCar car;
        const char* name;
    } cases[] = {
        {eCar::carGolf, "carGolf"},           {eCar::carAstonMartin, "carAstonMartin"},
        {eCar::carMiniCooper, "carMiniCooper"}, {eCar::carTeslaRoadster, "carTeslaRoadster"},
        {static_cast<eCar>(29), "29"},        {static_cast<eCar>(30), "30"},
        {eCar::carGoKart, "carGoKart"},       {static_cast<eCar>(-3), "-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(eCarName(c.car), c.name) << static_cast<int>(c.car);
}
