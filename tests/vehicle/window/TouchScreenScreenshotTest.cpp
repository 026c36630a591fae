/*
 * Runs a game world in a real window and compares parts of the drawn picture with expected
 * colours. A test hands an optional input action to Frame, which steps the world, renders it and
 * returns the pixels; the action reaches the world through the input module during that step.
 * OnScreen turns a world position into picture pixels, and the same point can serve as a finger
 * position and as the centre of the box that Share measures. Cars and screens are built after the
 * fixture has registered the types, set the asset root and created the world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/Configuration.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/UiSystem.h"
#include "missions/MissionsComponents.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/vehicle/window/CarStage.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "vehicle/CarController.h"
#include "vehicle/CarShadow.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/GuiJoystick.h"
#include "vehicle/HudGame.h"
#include "vehicle/PoliceLights.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

// The touch driving screen over a police car on the move, and a car braking with its lamps lit and
// its blob shadow, drawn for real in a window. The pictures are saved beside the test binary
// (touch_screen_<lang>.png, braking_<day|night>.png) for a person to look at; the parts are checked
// by their colours where the templates put them.
class TouchScreenShots : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from here with display and world still null, and gtest runs TearDown even
        // then, so the cleanup has to cope with both being empty.
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        // The temporary folder is set and the open store closed before DeleteAll, so that the wipe
        // is not aimed at the folder used before.
        DataFolder::SetPath(data.Path());
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        RegisterUiTypes();
        LocalisationTypes::Register();
        ScreenTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        // The window, the X screen and the input's screen share one size, because finger positions
        // are taken from picture pixels.
        display = vehicletest::OpenWindow(1280, 720);
        ASSERT_TRUE(display->Windowed());
        // Game time moves 1/60 s a frame however long the drawing takes, so 100 frames are about
        // 1.7 s of driving.
        world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        module = &world->EmplaceSystem<InputModule>(InputModule::kOrder);
        module->GetInput().SetScreen(1280, 720);
        module->GetInput().SetMouseAsTouch(false);
        // Runs the queued action once and clears it. A touch down is therefore injected in a
        // single frame, and the finger stays down until a later frame injects its up.
        module->SetEventPump([this] {
            if (pending) pending(module->GetInput());
            pending = {};
        });
        world->EmplaceSystem<PhysicsSystem>(0);
        world->EmplaceSystem<RenderModule>(100, *display);
        world->EmplaceSystem<UiSystem>(200, &module->GetInput());
        Template::Load("prefabs/PrefabsList.json")->Instantiate();
        sun = vehicletest::MakeGroundAndSun(400, {0.42f, 0.43f, 0.45f, 1});
        controls = GameObject::Create("Controls")->AddComponent<ControlsManager>()->CreateControl("0");
        camera = vehicletest::MakeSkyCamera();
        HudGame::Reset();
        // Reads the member when called, so it can be set before Spawn has made a car. It captures
        // the fixture, which is why TearDown resets these services.
        HudGame::Services().playerCar = [this] { return car; };
        HudGame::Services().totalScore = [] { return 250; };
        GameObject::Create("Languages")->AddComponent<LanguageManager>()->LoadResources();
    }
    void TearDown() override {
        HudGame::Reset();
        // Ambient light is static and the night picture changes it, so it would otherwise carry
        // over into the next test.
        RenderSettings::Reset();
        // The world goes before the display, since its RenderModule was given a reference to that
        // display.
        world.reset();
        display.reset();
        Resources::SetRoot({});
        PlayerPrefs::DeleteAll();
    }
    CarController* Spawn(const char* name, const Vector3& at) {
        // Stored in the fixture as well as returned, so that the playerCar service finds the new
        // car.
        car = Template::Load(std::string("cars/") + name + ".json")->Instantiate(at, Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        return car;
    }
    Image Frame(std::function<void(Input&)> inject = {}) {
        // A call without an argument stores an empty function, which the event pump skips.
        pending = std::move(inject);
        world->Frame();
        return vehicletest::DrawnFrame(*display);
    }
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box, float tolerance = 0.15f) {
        return vehicletest::ShareNear(img, rgb, box, tolerance);
    }
    // Gives left, bottom, right and top, the order ShareNear expects; half is half the side, so 20
    // makes a box of 40 by 40 pixels.
    static glm::vec4 Around(glm::vec2 c, float half) { return {c.x - half, c.y - half, c.x + half, c.y + half}; }
    glm::vec2 OnScreen(Camera* eye, const Vector3& p) const {
        const Vector3 s = eye->WorldToScreenPoint(p);
        return {s.x, s.y};
    }

    // Declared first, so it is built before the display and destroyed after it.
    rendertest::XvfbSession xvfb{1280, 720};
    testsupport::TempDir data;
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    InputModule* module = nullptr;
    std::function<void(Input&)> pending;
    GameObject* sun = nullptr;
    Camera* camera = nullptr;
    // Shared with the car through SetControls, so a test can press a pedal by writing to it
    // directly.
    std::shared_ptr<CarControls> controls;
    CarController* car = nullptr;
};

TEST_F(TouchScreenShots, TouchDrivingScreenWithItsDashboardInEnglishAndArabic) {
    Spawn("carPolice", {0, 0.8f, 0});
    car->SetControls(controls);
    camera->transform()->SetPosition({3.5f, 2.6f, -7.5f});
    camera->transform()->LookAt(car->transform()->position() + Vector3(0, 0.6f, 0));
    GameObject* guiCamera = GameObject::Create("GUICamera");
    guiCamera->transform()->SetPosition({0, 1000, -5});
    auto* gui = guiCamera->AddComponent<Camera>();
    gui->SetDepth(10);
    gui->SetClearFlags(ClearFlags::Depth);
    gui->SetDrawOverOverlays(true);
    GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    auto* screen = Template::Load("ui/GuiJoystick.json")->Instantiate()->GetComponent<GuiJoystick>();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 20; ++i) Frame();
    screen->Activate();
    screen->ShowTacometro(true);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(screen->Active());
    // Projects through the GUI camera, not the main one that follows the road scene. The lookup
    // runs at the call, so it gives the part's position at that moment.
    const auto at = [&](const char* path) {
        return OnScreen(gui, screen->transform()->Find(path)->position());
    };
    const glm::vec2 throttle = at("Contenedor/Pedales/Throttle");
    // Finger 1 stays down until the end of the test, so both pictures show the pedal held; the
    // special button uses finger 2 to leave it alone.
    Frame([&](Input& in) { in.InjectTouchDown(1, throttle); });
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_GT(car->veloKmh, 10.0f) << "the finger on the pedal drives the car";
    // The special button: the light bar comes on.
    const glm::vec2 special = at("Contenedor/BtnSpecial");
    // Down and up go in separate frames, so the press is seen before its release.
    Frame([&](Input& in) { in.InjectTouchDown(2, special); });
    Frame([&](Input& in) { in.InjectTouchUp(2, special); });
    Frame();  // the car reads the flag the screen set
    EXPECT_TRUE(car->GetComponent<PoliceLights>()->Active());
    for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
        SCOPED_TRACE(code);
        LanguageManager::Instance()->SetCurrentLanguage(language);
        for (LanguageText* text : GameObject::FindObjectsOfType<LanguageText>(true)) text->ChangeLanguage(true);
        Image img;
        // Ten frames are run after the texts change, and the last one is kept for the checks.
        for (int i = 0; i < 10; ++i) img = Frame();
        ASSERT_EQ(img.width, 1280);
        // The boxes are shifted from the parts' own positions: for the throttle, 60 pixels up with
        // a half side of 20 covers 40 to 80 pixels above it.
        EXPECT_TRUE(Screenshot::SavePng(img, std::filesystem::current_path() / (std::string("touch_screen_") + code + ".png")));
        // The green throttle pedal (held), the red brake, the blue special button and the dashboard's
        // white speed digits where the template puts them.
        EXPECT_GT(Share(img, {0x2E / 255.0f, 0x7D / 255.0f, 0x32 / 255.0f}, Around(throttle + glm::vec2(0, 60), 20)), 0.5f) << "throttle";
        EXPECT_GT(Share(img, {0xC6 / 255.0f, 0x28 / 255.0f, 0x28 / 255.0f}, Around(at("Contenedor/Pedales/Brake") + glm::vec2(0, 40), 20)), 0.5f)
            << "brake";
        EXPECT_GT(Share(img, {0x15 / 255.0f, 0x65 / 255.0f, 0xC0 / 255.0f}, Around(special + glm::vec2(25, 25), 8)), 0.5f) << "special";
        // Thin digits fill little of their box, hence the low share: 5% of 36 by 36 pixels is
        // about 65.
        EXPECT_GT(Share(img, {1, 1, 1}, Around(at("Contenedor/Velocimetro/TxtVelocidad"), 18), 0.25f), 0.05f) << "speed digits";
    }
    Frame([&](Input& in) { in.InjectTouchUp(1, throttle); });
}

TEST_F(TouchScreenShots, BrakingCarLightsItsLampsAndLaysItsShadowByDayAndByNight) {
    // A manual gearbox: at rest the brake pedal brakes (an automatic one would reverse).
    Configuration::Instance().setIsAutomatic(false);
    Spawn("carGolf", {0, 0.9f, 0});
    car->SetControls(controls);
    // A kerb under the front wheels pitches the car against the road, where the blob shows.
    GameObject* kerb = GameObject::Create("Kerb");
    // Half of the 0.44 height puts the underside on the ground at y = 0 and the top at 0.44; in z
    // the collider runs from 0.9 to 2.3.
    kerb->transform()->SetPosition({0, 0.22f, 1.6f});
    kerb->AddComponent<BoxCollider>()->SetSize({3.0f, 0.44f, 1.4f});
    auto* kerbLook = kerb->AddComponent<MeshRenderer>();
    kerbLook->SetMesh(MeshFactory::Box());
    kerb->transform()->SetLocalScale({1, 1, 1});
    kerbLook->material().color = {0.7f, 0.7f, 0.68f, 1};
    for (int i = 0; i < 90; ++i) Frame();
    car->changeAutomatic();
    // Nothing clears this input later, so the brake is still pressed when both pictures are taken.
    controls->brakeInput = 1.0f;
    for (int i = 0; i < 30; ++i) Frame();
    // Stops the test here if the pedal did not reach the car, since the lamp checks below would
    // then tell nothing about the lamps.
    ASSERT_GT(car->brake, 0.0f);
    GameObject* lamps = car->transform()->Find("Backlights")->gameObject();
    EXPECT_TRUE(lamps->activeSelf()) << "brake lamps lit";
    auto* shadow = car->GetComponentInChildren<CarShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->Renderer()->gameObject()->activeSelf()) << "the pitched car lays its shadow";
    // Behind the car, on the side away from the kerb, where the brake lamps face the camera.
    camera->transform()->SetPosition({-2.6f, 1.6f, -6.0f});
    camera->transform()->LookAt(car->transform()->position() + Vector3(0, 0.2f, -0.8f));
    // Worked out once, after the camera is placed, and used for both pictures; moving the camera
    // or the car between them would make it stale.
    const glm::vec2 lamp = OnScreen(camera, car->transform()->Find("Backlights/BrakeLightL")->position());
    // Day has to come first: the night branch changes the sky, the ambient light and the sun, and
    // the loop does not turn them back.
    for (const bool night : {false, true}) {
        if (night) {
            camera->SetBackgroundColor({0.03f, 0.04f, 0.09f, 1});
            RenderSettings::ambientLight = {0.04f, 0.04f, 0.06f};
            sun->SetActive(false);
        }
        Image img;
        for (int i = 0; i < 5; ++i) img = Frame();
        EXPECT_TRUE(Screenshot::SavePng(img, std::filesystem::current_path() / (night ? "braking_night.png" : "braking_day.png")));
        // The box is 8 by 8 pixels, so at least 20 of its 64 must be near the lamp's red.
        EXPECT_GT(Share(img, {1.0f, 0x2A / 255.0f, 0x1A / 255.0f}, Around(lamp, 4), 0.3f), 0.3f) << (night ? "night" : "day");
    }
}

}  // namespace
