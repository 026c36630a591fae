/*
 * Checks the chase camera's angle arithmetic on its own, then drives the camera rig behind a
 * spawned car. CarCamerasController picks a view by index and writes the target and geometry into
 * CarCameras, which moves the camera as frames run. Both sit on one camera object, so a test
 * usually calls SetCamera, runs some time and reads the rig's transform or fields. Parking and the
 * drag race are modes that restrict which view changes are accepted. The last test covers the
 * mirror camera, which is bound after the CarLoaded message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "core/GameMessenger.h"
#include "vehicle/CameraRetrovisor.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"

namespace {

using Views = CarCameras::Cameras;

TEST(CarCamerasMaths, ChaseYawTakesTheShortWayRound) {
    // The result is the current yaw plus the shortest signed turn times t, and is not wrapped: 350
    // to 10 is a turn of +20 and gives 370. From 0 to 190 the short way is -170, so half of it
    // gives -85. A wanted angle of 750 counts as 30, and t is held between 0 and 1, so 3 acts as 1
    // and -1 as 0.
    const struct { float current, wanted, t, expected; } cases[] = {
        {350, 10, 1, 370}, {10, 350, 1, -10}, {0, 190, 0.5f, -85}, {0, 170, 0.5f, 85},
        {90, 90, 1, 90},   {0, 720 + 30, 1, 30}, {0, 100, 3, 100},  {0, 100, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CarCameras::ChaseYaw(c.current, c.wanted, c.t), c.expected, 1e-3f) << c.current << " -> " << c.wanted;
    // Whole turns are removed before the limits apply: -370 becomes -10, which is in range,
    // whereas clamping first would give -20.
    const struct { float angle, min, max, expected; } clamps[] = {{-370, -20, 80, -10}, {400, -20, 80, 40}, {100, -20, 80, 80}, {-30, -20, 80, -20}};
    for (const auto& c : clamps) EXPECT_FLOAT_EQ(CarCameras::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

class CarCamerasTest : public vehicletest::CarWorld {
protected:
    CarCamerasTest() {
        engine::GameObject* camera = engine::GameObject::Create("MainCamera");
        camera->AddComponent<engine::Camera>();
        rig = camera->AddComponent<CarCameras>();
        views = camera->AddComponent<CarCamerasController>();
        car = SpawnCar("carGolf", {0, 1.0f, 0});
        // The car gets half a second of simulation before the controller is given it.
        Run(0.5f);
        views->SetInitialPosition(car);
    }
    // The anchor's local z, signed. The geometry test takes its absolute value as the expected
    // chase distance.
    float Anchor(const char* name) const {
        return CarCamerasController::FindAnchor(car->transform(), name, true)->localPosition().z;
    }
    CarCameras* rig = nullptr;
    CarCamerasController* views = nullptr;
    CarController* car = nullptr;
};

TEST_F(CarCamerasTest, EachViewTakesItsGeometryFromTheCarsAnchors) {
    // A null target means the view follows the car itself; otherwise the target is the named
    // anchor. The distance and damping columns are compared only for indexes 0 and 1.
    struct Case { int index; bool fixed; Views view; const char* target; float distance, rotationDamping; };
    const float close = std::abs(Anchor("Fixed_Camera_1")), medium = std::abs(Anchor("Fixed_Camera_2"));
    const Case cases[] = {
        {0, false, Views::SmoothLookAt, nullptr, close, 1.5f},
        {1, false, Views::SmoothLookAt, nullptr, medium, 1.0f},
        {0, true, Views::FixedTo, nullptr, close, 0.0f},
        {2, false, Views::FixedTo, "Fixed_Camera_3", 0.0f, 0.0f},
        {3, false, Views::DragRace, "Fixed_Camera_4", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared before each SetCamera so that values left by the previous case cannot satisfy
        // the checks.
        rig->rotationDamping = 0.0f;
        rig->distance = 0.0f;
        views->SetFixedCameras(c.fixed);
        views->SetCamera(c.index, car->transform(), true);
        EXPECT_EQ(rig->mycamera, c.view);
        EXPECT_EQ(rig->target.Get()->gameObject()->name(), c.target ? c.target : car->gameObject()->name());
        if (c.index <= 1) {
            EXPECT_FLOAT_EQ(rig->distance, c.distance);
            // Height and pitch both derive from the distance: 5 would give a height of 2.5 and a
            // pitch of -1.
            EXPECT_FLOAT_EQ(rig->height, c.distance * 0.5f);
            EXPECT_FLOAT_EQ(rig->pitchAngle, c.distance * 0.5f / -2.5f);
            EXPECT_FLOAT_EQ(rig->rotationDamping, c.rotationDamping);
        }
        if (c.index == 2) {
            EXPECT_EQ(rig->distance + rig->height + rig->yawAngle + rig->pitchAngle, 0.0f);
        }
    }
}

TEST_F(CarCamerasTest, NextCameraCyclesCloseMediumInsideButNotInTheDragRace) {
    views->SetCamera(0, car->transform(), true);
    for (int expected : {1, 2, 0, 1}) {
        views->ChangeNextCamera();
        EXPECT_EQ(views->Index(), expected);
    }
    // Index 3 lies outside the cycle, so asking for the next camera leaves it in place.
    views->SetCamera(3, car->transform(), true);
    views->ChangeNextCamera();
    EXPECT_EQ(views->Index(), 3);
}

TEST_F(CarCamerasTest, ViewsFollowTheCarWithoutARotateButton) {
    views->SetCamera(0, car->transform(), true);
    Run(3.0f);
    // Points from the camera to the car despite its name, so agreement with the car's forward
    // means the camera is behind. Height is dropped before the comparison, and 0.95 allows about
    // 18 degrees of sideways error.
    const engine::Vector3 behind = car->transform()->position() - rig->transform()->position();
    EXPECT_NEAR(std::hypot(behind.x, behind.z), rig->distance, 0.3f);
    EXPECT_GT(glm::dot(glm::normalize(engine::Vector3(behind.x, 0, behind.z)), car->transform()->forward()), 0.95f) << "behind the car";
    EXPECT_NEAR(rig->transform()->position().y, car->transform()->position().y + rig->height, 0.3f);
    views->SetCamera(2, car->transform(), true);
    Run(0.5f);
    const engine::Transform* eye = CarCamerasController::FindAnchor(car->transform(), "Fixed_Camera_3", true);
    EXPECT_LT(glm::length(rig->transform()->position() - eye->position()), 0.01f) << "at the driver's eye";
}

TEST_F(CarCamerasTest, ShakesFadeWithinHalfTheMagnitudeAndNeverInside) {
    views->SetCamera(0, car->transform(), true);
    rig->ShakeCamera(1.0f, 2.0f, 5.0f);
    rig->ShakeCamera(1.0f, 2.0f, 5.0f);  // a second crash restarts the shake
    bool moved = false;
    for (int frame = 0; frame < 50; ++frame) {
        Run(1.0f / 60.0f);
        // The limit of 1 is half of the 2 passed to ShakeCamera; restarting must not add the two
        // shakes together.
        EXPECT_LE(std::abs(rig->ShakeOffset().x), 1.0f);
        EXPECT_LE(std::abs(rig->ShakeOffset().y), 1.0f);
        moved = moved || rig->ShakeOffset() != engine::Vector3(0.0f);
    }
    EXPECT_TRUE(moved);
    // The 50 frames covered about 0.83 s. After one more second the offset must be exactly zero,
    // not merely small.
    Run(1.0f);
    EXPECT_EQ(rig->ShakeOffset(), engine::Vector3(0.0f));
    views->SetCamera(2, car->transform(), true);
    rig->ShakeCamera(1.0f, 2.0f, 5.0f);
    Run(0.2f);
    EXPECT_EQ(rig->ShakeOffset(), engine::Vector3(0.0f)) << "the inside view does not shake";
}

TEST_F(CarCamerasTest, ARemovedTargetStopsTheViewAndParkingRefusesViews) {
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->transform()->SetPosition({5, 0, 5});
    views->SetParkCamera(post->transform(), 10, 4, 0, 0);
    EXPECT_TRUE(views->Parking());
    EXPECT_TRUE(views->Grayscale());
    views->SetCamera(0, car->transform(), true);
    // SetCamera does nothing visible while parking: the view stays Park until SetNotParking is
    // called.
    EXPECT_EQ(rig->mycamera, Views::Park) << "refused while parking";
    Run(0.1f);
    EXPECT_NEAR(rig->transform()->position().y, 10.0f, 1e-3f);
    engine::Object::Destroy(post);
    // Lets the destruction take effect before the resting position is recorded; from then on the
    // rig must not move at all.
    Run(0.1f);
    const engine::Vector3 still = rig->transform()->position();
    Run(0.5f);
    EXPECT_EQ(rig->transform()->position(), still);
    views->SetNotParking();
    views->SetCamera(1, car->transform(), true);
    EXPECT_EQ(rig->mycamera, Views::SmoothLookAt);
}

TEST_F(CarCamerasTest, DragRaceLeadSlidesBackToTheAnchorOverTwoSeconds) {
    int standing = 2;
    // The callback reads the local by reference, so assigning standing later changes what the rig
    // sees without installing a new callback.
    rig->dragRacePlayerPosition = [&standing] { return standing; };
    views->SetCamera(3, car->transform(), true);
    Run(2.1f);
    EXPECT_FLOAT_EQ(rig->timer, 1.0f) << "losing the lead: at the anchor's first child";
    standing = 1;
    Run(1.0f);
    // The timer moves at 0.5 per second, so one second in the lead takes it from 1 to 0.5. The
    // next 1.1 s would carry it to -0.05, and it must stop at 0.
    EXPECT_NEAR(rig->timer, 0.5f, 0.02f);
    Run(1.1f);
    EXPECT_FLOAT_EQ(rig->timer, 0.0f);
}

}  // namespace

namespace {

TEST_F(CarCamerasTest, MirrorDrivesTheRearViewCameraOfThePlayersCarOnly) {
    engine::GameObject* rear = engine::GameObject::Create("RearCamera", rig->transform());
    rear->SetTag("Rearview");
    rig->gameObject()->SetTag("MainCamera");
    CarController* opponent = SpawnCar("carGolf", {12, 1.0f, 0}, "1");
    opponent->setIsOpponentCar(true);
    Run(0.2f);
    // The tags and the opponent flag are in place before this message goes out, and two frames
    // then pass before the mirrors are inspected.
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    Run(2.0f / 60.0f);
    auto* mirror = car->GetComponentInChildren<CameraRetrovisor>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->RearCamera(), rear->transform());
    EXPECT_LT(glm::length(rear->transform()->position() - mirror->transform()->position()), 1e-4f);
    // A dot product below -0.99 puts the two directions within about 8 degrees of exactly
    // opposite.
    EXPECT_LT(glm::dot(rear->transform()->forward(), car->transform()->forward()), -0.99f) << "looking back through the mirror";
    EXPECT_EQ(opponent->GetComponentInChildren<CameraRetrovisor>(), nullptr) << "an opponent's mirror removes itself";
}

}  // namespace
