/*
 * Checks how held keypad keys become an acceleration reading: a test injects keys into an Input,
 * calls Apply with a frame time, and reads the result from the same Input. Expected values are
 * built from the simulator's own settings, so tuning those does not break the tests.
 */
#include "engine/input/AccelerometerSimulator.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AccelerometerSimulator;
using engine::Input;
using engine::Key;

TEST(AccelerometerSimulator, TiltKeysLeanTheReadingAndReleaseBringsItBack) {
    Input input;
    AccelerometerSimulator sim;
    const auto& s = sim.GetSettings();
    sim.Apply(input, 1.0f / 60.0f);
    EXPECT_EQ(input.Acceleration(), s.rest);

    input.InjectKey(Key::Keypad6, true);
    input.InjectKey(Key::Keypad8, true);
    // The lean grows evenly with time, so half of tiltTime gives half of maxTilt. The ten further
    // calls add up to five times tiltTime, which shows the clamp.
    sim.Apply(input, s.tiltTime / 2.0f);
    EXPECT_NEAR(input.Acceleration().x, s.rest.x + s.maxTilt / 2.0f, 1e-5f);
    for (int i = 0; i < 10; ++i) sim.Apply(input, s.tiltTime / 2.0f);
    EXPECT_NEAR(input.Acceleration().x, s.rest.x + s.maxTilt, 1e-5f) << "never beyond the largest tilt";
    EXPECT_NEAR(input.Acceleration().y, s.rest.y + s.maxTilt, 1e-5f);

    input.InjectKey(Key::Keypad6, false);
    input.InjectKey(Key::Keypad8, false);
    for (int i = 0; i < 10; ++i) sim.Apply(input, s.tiltTime / 2.0f);
    EXPECT_NEAR(input.Acceleration().x, s.rest.x, 1e-5f);
    sim.Apply(input, std::numeric_limits<float>::quiet_NaN());  // a broken frame time changes nothing
    EXPECT_NEAR(input.Acceleration().x, s.rest.x, 1e-5f);
}

TEST(AccelerometerSimulator, ShakeKeyAlternatesAStrongReading) {
    Input input;
    AccelerometerSimulator sim;
    input.InjectKey(Key::Keypad5, true);
    sim.Apply(input, 1.0f / 60.0f);
    const float first = input.Acceleration().x;
    sim.Apply(input, 1.0f / 60.0f);
    const float second = input.Acceleration().x;
    // The sign flips between calls: +shakeStrength, then -shakeStrength around the same base, a
    // difference of twice the strength.
    EXPECT_NEAR(first - second, 2.0f * sim.GetSettings().shakeStrength, 1e-5f);

    // The shake key is still held, so an enabled simulator would overwrite the injected reading.
    sim.GetSettings().enabled = false;
    input.InjectAcceleration({0.1f, 0.2f, 0.3f});
    sim.Apply(input, 1.0f / 60.0f);
    EXPECT_EQ(input.Acceleration(), glm::vec3(0.1f, 0.2f, 0.3f)) << "a disabled simulator leaves real readings alone";
}

}  // namespace
