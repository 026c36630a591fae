#include <gtest/gtest.h>

#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

using engine::Quat;
using engine::Quaternion;
using engine::Vec3;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) { EXPECT_LT(Quat::Angle(a, b), 0.05f); }

}  // namespace

TEST(Quat, EulerFollowsTheGameFrameAndTheZXYOrder) {
    struct Case {
        Vector3 euler;
        Vector3 local;
        Vector3 world;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vec3::Forward(), Vec3::Right()},   // yaw 90 faces east
        {{0, -90, 0}, Vec3::Forward(), Vec3::Left()},
        {{0, 180, 0}, Vec3::Forward(), Vec3::Back()},
        {{90, 0, 0}, Vec3::Forward(), Vec3::Down()},    // positive pitch tilts the nose down
        {{0, 0, 90}, Vec3::Right(), Vec3::Up()},        // roll 90 lifts the right side
        {{90, 90, 0}, Vec3::Forward(), Vec3::Down()},   // pitch before yaw
        {{0, 90, 90}, Vec3::Up(), Vec3::Forward()},     // roll before yaw
        {{90, 0, 90}, Vec3::Right(), Vec3::Forward()},  // roll before pitch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quat::Euler(c.euler) * c.local, c.world);
    }
}

TEST(Quat, EulerAnglesAreIn0To360AndGiveTheRotationBack) {
    const Vector3 angles[] = {{0, 0, 0},     {10, 20, 30},   {-10, -20, -30}, {45, 270, 0}, {0, 359, 1},
                              {80, 10, 170}, {-80, 200, 5},  {30, -45, 350},  {89.9f, 50, 0}, {90, 45, 0},
                              {-90, 0, 30},  {170, 10, 20}};
    for (const Vector3& a : angles) {
        SCOPED_TRACE(testing::Message() << "euler " << a.x << "," << a.y << "," << a.z);
        Vector3 back = Quat::EulerAngles(Quat::Euler(a));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectSameRotation(Quat::Euler(back), Quat::Euler(a));
    }
    ExpectNear(Quat::EulerAngles(Quat::Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
}

TEST(Quat, LookRotationSlerpAngleAndFromTo) {
    ExpectNear(Quat::LookRotation(Vec3::Right()) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::LookRotation(Vec3::Right()) * Vec3::Up(), Vec3::Up());
    ExpectNear(Quat::EulerAngles(Quat::LookRotation(Vec3::Right())), {0, 90, 0}, 1e-3f);
    // Degenerate inputs give usable rotations, never NaNs.
    ExpectSameRotation(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
    ExpectNear(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());

    Quaternion a = Quat::Euler(0, 0, 0);
    Quaternion b = Quat::Euler(0, 90, 0);
    ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0));
    ExpectSameRotation(Quat::Slerp(a, b, 2.0f), b);  // clamped
    EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quat::Angle(b, -b), 0.0f, 1e-3f);  // q and -q are the same rotation
    ExpectSameRotation(Quat::RotateTowards(a, b, 30.0f), Quat::Euler(0, 30, 0));

    ExpectNear(Quat::FromToRotation(Vec3::Forward(), Vec3::Right()) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::FromToRotation(Vec3::Forward(), Vec3::Back()) * Vec3::Forward(), Vec3::Back());
    ExpectNear(Quat::AngleAxis(90.0f, Vec3::Up()) * Vec3::Forward(), Vec3::Right());
}

TEST(Vec3, AnglesCrossAndDegenerateInputs) {
    ExpectNear(Vec3::Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90.0f, 1e-3f);
    EXPECT_EQ(Vec3::Angle(Vec3::Zero(), Vec3::Forward()), 0.0f);
    ExpectNear(Vec3::Normalize(Vec3::Zero()), Vec3::Zero());
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0});
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), {1, 0, 0});  // no overshoot
    ExpectNear(Vec3::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
    ExpectNear(Vec3::ProjectOnPlane({1, 2, 3}, Vec3::Up()), {1, 0, 3});
}

TEST(Mat4, TrsAppliesScaleThenRotationThenTranslation) {
    engine::Matrix4x4 m = engine::Mat4::TRS({10, 0, 0}, Quat::Euler(0, 90, 0), {2, 2, 2});
    ExpectNear(engine::Mat4::MultiplyPoint(m, Vec3::Forward()), {12, 0, 0});
    ExpectNear(engine::Mat4::MultiplyVector(m, Vec3::Forward()), {2, 0, 0});
    ExpectNear(engine::Mat4::MultiplyPoint(engine::Mat4::Inverse(m), {12, 0, 0}), Vec3::Forward());
}
