/*
 * Tests the on-screen and in-car controls: the gear shifter, the camera button, the throttle pedal
 * and the steering wheel. The first tests build the widgets by hand on CarWorld and call them
 * directly or move their objects. The last one loads the real templates on HudWorld and plays
 * touches at screen positions, so a finger's path is followed through the widget into the car's
 * input record or the camera rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerEventData.h"
#include "core/Configuration.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTap.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "tests/vehicle/headless/HudWorld.h"
#include "vehicle/ButtonRotCamera.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarControlsHud.h"
#include "vehicle/HudGame.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/ShiftGearPosition.h"
#include "vehicle/SteerRotationController.h"
#include "vehicle/ThrottleButton.h"
#include "vehicle/TransmisionPointer.h"

namespace {

using vehicletest::CarWorld;

/// An H-pattern shifter: gates numbered 2 (left, up) and 3 (left, down) in its list, and a gate
/// numbered 9 on the right that is not in the list; the knob in the middle.
class Shifter : public CarWorld {
protected:
    Shifter() {
        engine::GameObject* root = engine::GameObject::Create("Shifter");
        // Raised to y = 50, well clear of the ground box, so that the knob's trigger meets nothing
        // but the gates.
        root->transform()->SetPosition({0, 50, 0});
        // Built inactive: the shifter binds its knob when it is first enabled.
        root->SetActive(false);
        shifter = root->AddComponent<ShiftGear>();
        shifter->_gears = {Gate(root, 2, {-0.6f, 0.6f, -0.4f}), Gate(root, 3, {-0.6f, -0.4f, -0.4f})};
        // The returned gate is dropped on purpose: it exists in the world with its collider but
        // has no entry in _gears.
        Gate(root, 9, {0.7f, 0.6f, -0.4f});
        knob = engine::GameObject::Create("Knob", root->transform());
        knob->transform()->SetLocalPosition({0, 0, -0.4f});
        auto* trigger = knob->AddComponent<engine::BoxCollider>();
        trigger->SetSize({0.1f, 0.1f, 0.1f});
        trigger->SetIsTrigger(true);
        // Kinematic, so gravity does not pull the knob away and it stays where a test puts it.
        knob->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        knob->AddComponent<TransmisionPointer>();
        shifter->_pointer = knob;
        root->SetActive(true);
        Run(0.1f);
    }
    // Makes a gate with a 0.2 cube as collider and returns its ShiftGearPosition, which the caller
    // may add to the shifter's list.
    static ShiftGearPosition* Gate(engine::GameObject* root, int number, const engine::Vector3& at) {
        engine::GameObject* gate = engine::GameObject::Create("Gate" + std::to_string(number), root->transform());
        gate->transform()->SetLocalPosition(at);
        gate->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* position = gate->AddComponent<ShiftGearPosition>();
        position->_position = number;
        return position;
    }
    ShiftGear* shifter = nullptr;
    engine::GameObject* knob = nullptr;
};

TEST_F(Shifter, KnobReachingAGateSnapsOntoItAndAnUnlistedGateSelectsNothing) {
    ASSERT_EQ(knob->GetComponent<TransmisionPointer>()->Shifter(), shifter);
    // The knob is placed 0.05 above the centre of gate 3. The gate reaches 0.1 from its centre and
    // the knob 0.05, so they overlap and the knob should be pulled onto the exact centre.
    knob->transform()->SetLocalPosition({-0.6f, -0.35f, -0.4f});
    Run(0.1f);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, -0.4f, -0.4f)) << "on gate 3";

    // Again 0.05 off the centre on x and y, so the knob does overlap gate 9; staying put shows
    // that the contact was ignored, not missed.
    knob->transform()->SetLocalPosition({0.65f, 0.55f, -0.4f});
    Run(0.1f);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(0.65f, 0.55f, -0.4f)) << "gate 9 is in no entry";

    shifter->setPointerPosition(2);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, 0.6f, -0.4f));
    // An unknown number must leave the knob where the previous call put it, on gate 2.
    shifter->setPointerPosition(7);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, 0.6f, -0.4f)) << "no gate numbered 7";
}

TEST_F(CarWorld, CameraButtonRegistersWithTheRigAndANewPressKeepsItsDragAlive) {
    CarController* car = SpawnCar("carGolf");
    ASSERT_NE(car, nullptr);
    // Set before the rig and the button are created, so the player's car can be found from their
    // first frame on.
    HudGame::Services().playerCar = [car] { return car; };
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* rig = camera->AddComponent<CarCameras>();
    auto* button = engine::GameObject::Create("RotCamera")->AddComponent<ButtonRotCamera>();
    EXPECT_EQ(rig->RotateButton(), button) << "registered with the rig";
    Run(0.5f);

    engine::PointerEventData e;
    button->OnPointerDown(e);
    button->OnDrag(e);
    EXPECT_TRUE(button->isRotating);
    button->OnPointerUp(e);
    EXPECT_FLOAT_EQ(button->carVelocity, 0.09f) << "released at rest";
    Run(0.5f);
    EXPECT_TRUE(button->isRotating) << "the turn ends a second after the release";
    // A new drag half a second later is not cut off by the first release's pending stop.
    button->OnPointerDown(e);
    button->OnDrag(e);
    // This ends 1.3 seconds after the first release, past the moment when that release would have
    // stopped the turn.
    Run(0.8f);
    EXPECT_TRUE(button->isRotating);
    button->OnPointerUp(e);
    // Just over the one second that the second release needs to end the turn.
    Run(1.1f);
    EXPECT_FALSE(button->isRotating);
    // The playerCar callback holds a plain pointer to a car that dies with this world, so it must
    // not remain for later tests.
    HudGame::Reset();
}

TEST_F(CarWorld, CameraButtonShowsOnlyWhileTheUnflipButtonIsHidden) {
    auto* swap = engine::GameObject::Create("Swap")->AddComponent<CarControlsHud>();
    swap->rotateCar = engine::GameObject::Create("Unflip");
    swap->rotateCam = engine::GameObject::Create("RotCamera");
    // Going back to true covers the change in both directions, not just the starting state.
    for (const bool unflip : {true, false, true}) {
        swap->rotateCar->SetActive(unflip);
        Run(1.0f / 60.0f);
        EXPECT_EQ(swap->rotateCam->activeSelf(), !unflip);
    }
}

/// The widgets' own templates on a HUD world with the player's car and the chase camera's rig,
/// played by touches at their screen positions.
class WidgetTemplates : public vehicletest::HudWorld {
protected:
    WidgetTemplates() {
        // The layout is chosen before the templates are loaded, because the steering wheel stays
        // active under this one.
        Configuration::Instance().setControls(eControls::SteeringWheel);
        car = SpawnCar("carGolf");
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        rig = camera->AddComponent<CarCameras>();
        for (const char* name : {"SteerRotationController", "ThrottleButton", "ButtonRotCamera"}) {
            std::string error;
            auto t = engine::Template::Load(std::string("ui/") + name + ".json", &error);
            EXPECT_TRUE(t) << name << ": " << error;
            // Named as a scene placing it would name it.
            if (t) t->Instantiate()->SetName(name);
        }
        Frames(2);
    }
    // Finds an object by path and returns the middle of it on screen. A missing object is reported
    // as a failure and gives (0, 0), so the test goes on instead of reading an empty value.
    glm::vec2 Centre(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        const auto at = object ? testsupport::ScreenCentre(*object) : std::nullopt;
        EXPECT_TRUE(at) << path;
        return at.value_or(glm::vec2(0.0f));
    }
    CarCameras* rig = nullptr;
};

TEST_F(WidgetTemplates, ThrottleWheelAndCameraButtonAnswerTheFingers) {
    const glm::vec2 pedal = Centre("ThrottleButton/Throttle");
    Down(pedal);
    EXPECT_EQ(controls->throttleInput, 1.0f) << "held";
    Up(pedal);
    // The release reaches the input record a frame later, unlike the press, which is checked at
    // once.
    Frames(1);
    EXPECT_EQ(controls->throttleInput, 0.0f) << "let go";

    // A finger takes the wheel at its right edge and goes a quarter round to its top.
    auto* wheel = engine::GameObject::Find("SteerRotationController/Wheel")->GetComponent<SteerRotationController>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->gameObject()->activeInHierarchy()) << "kept under the steering-wheel layout";
    const glm::vec2 hub = Centre("SteerRotationController/Wheel");
    const float reach = 80.0f;
    Down(hub + glm::vec2(reach, 0.0f));
    for (int k = 1; k <= 10; ++k) {
        // Ten steps of 9 degrees make the quarter turn. Screen y grows downward, so the minus sign
        // on the sine carries the finger up, from (80, 0) to (0, -80) relative to the hub.
        const float a = glm::radians(9.0f * static_cast<float>(k));
        Move(hub + reach * glm::vec2(std::cos(a), -std::sin(a)));
    }
    EXPECT_NEAR(std::fabs(wheel->Angle()), 90.0f, 5.0f) << "the wheel went round with the finger";
    EXPECT_GT(std::fabs(controls->steerInput), 0.2f);
    // The product is negative when the two signs differ: an angle of 90 with a steer input of -0.5
    // gives -45.
    EXPECT_LT(controls->steerInput * wheel->Angle(), 0.0f) << "turned left is steering left (negative)";
    Up(hub + reach * glm::vec2(0.0f, -1.0f));
    Frames(120);
    EXPECT_LT(std::fabs(wheel->Angle()), 2.0f) << "back to the centre by itself";

    // The camera button registered itself with the rig; dragged right, it turns the view right.
    auto* button = engine::GameObject::Find("ButtonRotCamera/RotCamera")->GetComponent<ButtonRotCamera>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(rig->RotateButton(), button);
    // Taken before the drag, as the reference for the check that the button returns.
    const glm::vec2 rest = Centre("ButtonRotCamera/RotCamera");
    Down(rest);
    // Six moves of 20 end 120 to the right of the start, where yRotation is expected to be at
    // exactly 1.
    for (int k = 1; k <= 6; ++k) Move(rest + glm::vec2(20.0f * static_cast<float>(k), 0.0f));
    EXPECT_TRUE(button->isRotating);
    EXPECT_EQ(button->yRotation, 1.0f);
    Up(rest + glm::vec2(120.0f, 0.0f));
    EXPECT_EQ(button->yRotation, 0.0f);
    EXPECT_NEAR(Centre("ButtonRotCamera/RotCamera").x, rest.x, 0.5f) << "back in its place";
}

}  // namespace
