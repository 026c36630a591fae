/*
 * Starts a shake on a camera placed away from the origin, records the largest offset over 40
 * frames, and checks that the shake ends with the local position exactly restored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "tests/support/GameWorldFixture.h"
#include "vehicle/CameraShaker.h"

namespace {

class CameraShakerTest : public testsupport::GameWorldFixture {};

TEST_F(CameraShakerTest, ShakesAroundItsPlaceAndComesBack) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetLocalPosition({1, 2, 3});
    auto* shaker = camera->AddComponent<CameraShaker>();
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    EXPECT_TRUE(shaker->Shaking());
    float largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The peak is kept over the whole run because a single frame's offset may be near zero.
        largest = std::max({largest, std::abs(shaker->Offset().x), std::abs(shaker->Offset().y)});
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.5f) << "never beyond half the magnitude";
    EXPECT_FALSE(shaker->Shaking());
    EXPECT_EQ(camera->transform()->localPosition(), engine::Vector3(1, 2, 3));
    shaker->SetEnabled(false);
    // The first shake has ended, so Shaking() can only be true here if the disabled component
    // accepted this one.
    shaker->ShakeCamera(0.5f, 1.0f, 10.0f);
    EXPECT_FALSE(shaker->Shaking()) << "a disabled shaker ignores crashes";
}

}  // namespace
