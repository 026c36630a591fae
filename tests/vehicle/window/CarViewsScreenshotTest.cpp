#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/vehicle/window/CarStage.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

// The starter car on a grey ground, seen through the close, medium and inside views. Each view is
// saved as a PNG beside the test binary (car_view_<n>.png) for a person to look at, and checked:
// the chase views show the car's paint in the middle of the picture, the inside view shows the
// cabin around the camera rather than the sky.
class CarViewsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        VehicleComponents::Register();
        Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        display = vehicletest::OpenWindow(640, 360);
        ASSERT_TRUE(display->Windowed());
        world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        world->EmplaceSystem<PhysicsSystem>(0);
        world->EmplaceSystem<RenderModule>(100, *display);
        vehicletest::MakeGroundAndSun(200, {0.35f, 0.36f, 0.38f, 1});
        GameObject::Create("Controls")->AddComponent<ControlsManager>()->CreateControl("0");
        car = Template::Load("cars/carGolf.json")->Instantiate(Vector3(0, 0.8f, 0), Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        camera = vehicletest::MakeSkyCamera();
        GameObject* cam = camera->gameObject();
        cam->AddComponent<CarCameras>();
        views = cam->AddComponent<CarCamerasController>();
    }
    void TearDown() override {
        world.reset();
        display.reset();
        Resources::SetRoot({});
    }
    Image Frame() {
        world->Frame();
        return vehicletest::DrawnFrame(*display);
    }
    // Share of a box of the picture (fractions of width and height, from the top) whose colour is
    // near `rgb`.
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box) {
        // Rows a..b from the top are rows height-b..height-a from the bottom.
        const auto at = [](int size, float share) { return static_cast<float>(static_cast<int>(static_cast<float>(size) * share)); };
        const float h = static_cast<float>(img.height);
        return vehicletest::ShareNear(img, rgb, {at(img.width, box.x), h - at(img.height, box.w), at(img.width, box.y), h - at(img.height, box.z)}, 0.25f);
    }

    rendertest::XvfbSession xvfb{1280, 720};
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    CarCamerasController* views = nullptr;
    CarController* car = nullptr;
};

TEST_F(CarViewsScreenshot, StarterCarThroughCloseMediumAndInsideViews) {
    for (int i = 0; i < 60; ++i) Frame();  // the car settles
    views->SetInitialPosition(car);
    const glm::vec3 sky(0.55f, 0.75f, 0.95f);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        views->SetCamera(index, car->transform(), true);
        Image img;
        for (int i = 0; i < 120; ++i) img = Frame();
        ASSERT_GT(img.width, 0);
        EXPECT_TRUE(Screenshot::SavePng(img, std::filesystem::current_path() / ("car_view_" + std::to_string(index) + ".png")));
        // Chase views: the car sits in the lower middle. Inside: the bonnet fills the bottom.
        const glm::vec4 car = index < 2 ? glm::vec4(0.35f, 0.65f, 0.5f, 0.95f) : glm::vec4(0.3f, 0.7f, 0.8f, 1.0f);
        EXPECT_LT(Share(img, sky, car), 0.05f) << "no sky where the car should be";
        // The factory paint (a light stone colour) seen in light and shade.
        float paint = 0.0f;
        for (float shade : {0.5f, 0.7f, 0.85f, 1.0f}) paint += Share(img, glm::vec3(0.847f, 0.824f, 0.769f) * shade, car);
        EXPECT_GT(paint, 0.2f) << "the body's paint is in view";
        EXPECT_GT(Share(img, sky, glm::vec4(0, 1, 0, 0.2f)), 0.8f) << "the sky above";
    }
}

}  // namespace
