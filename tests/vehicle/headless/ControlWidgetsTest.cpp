#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerEventData.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/ButtonRotCamera.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarControlsHud.h"
#include "vehicle/HudGame.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/ShiftGearPosition.h"
#include "vehicle/TransmisionPointer.h"

namespace {

using vehicletest::CarWorld;

/// An H-pattern shifter: gates numbered 2 (left, up) and 3 (left, down) in its list, and a gate
/// numbered 9 on the right that is not in the list; the knob in the middle.
class Shifter : public CarWorld {
protected:
    Shifter() {
        engine::GameObject* root = engine::GameObject::Create("Shifter");
        root->transform()->SetPosition({0, 50, 0});
        // Built inactive: the shifter binds its knob when it is first enabled.
        root->SetActive(false);
        shifter = root->AddComponent<ShiftGear>();
        shifter->_gears = {Gate(root, 2, {-0.6f, 0.6f, -0.4f}), Gate(root, 3, {-0.6f, -0.4f, -0.4f})};
        Gate(root, 9, {0.7f, 0.6f, -0.4f});
        knob = engine::GameObject::Create("Knob", root->transform());
        knob->transform()->SetLocalPosition({0, 0, -0.4f});
        auto* trigger = knob->AddComponent<engine::BoxCollider>();
        trigger->SetSize({0.1f, 0.1f, 0.1f});
        trigger->SetIsTrigger(true);
        knob->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        knob->AddComponent<TransmisionPointer>();
        shifter->_pointer = knob;
        root->SetActive(true);
        Run(0.1f);
    }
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
    knob->transform()->SetLocalPosition({-0.6f, -0.35f, -0.4f});
    Run(0.1f);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, -0.4f, -0.4f)) << "on gate 3";

    knob->transform()->SetLocalPosition({0.65f, 0.55f, -0.4f});
    Run(0.1f);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(0.65f, 0.55f, -0.4f)) << "gate 9 is in no entry";

    shifter->setPointerPosition(2);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, 0.6f, -0.4f));
    shifter->setPointerPosition(7);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-0.6f, 0.6f, -0.4f)) << "no gate numbered 7";
}

TEST_F(CarWorld, CameraButtonRegistersWithTheRigAndANewPressKeepsItsDragAlive) {
    CarController* car = SpawnCar("carGolf");
    ASSERT_NE(car, nullptr);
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
    Run(0.8f);
    EXPECT_TRUE(button->isRotating);
    button->OnPointerUp(e);
    Run(1.1f);
    EXPECT_FALSE(button->isRotating);
    HudGame::Reset();
}

TEST_F(CarWorld, CameraButtonShowsOnlyWhileTheUnflipButtonIsHidden) {
    auto* swap = engine::GameObject::Create("Swap")->AddComponent<CarControlsHud>();
    swap->rotateCar = engine::GameObject::Create("Unflip");
    swap->rotateCam = engine::GameObject::Create("RotCamera");
    for (const bool unflip : {true, false, true}) {
        swap->rotateCar->SetActive(unflip);
        Run(1.0f / 60.0f);
        EXPECT_EQ(swap->rotateCam->activeSelf(), !unflip);
    }
}

}  // namespace
