#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/UiSystem.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "missions/MissionsComponents.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/vehicle/window/CarStage.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/HudGame.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

// A free ride seen through the window with the HUD over it: the starter car driven by a finger on
// the HUD's throttle, the speed and gear read-out, the minimap frame and the coin counter. The
// picture is saved beside the test binary (hud_free_ride_<language>.png) for a person to look at,
// and the HUD's parts are checked by their colours where the template puts them.
class HudScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        DataFolder::SetPath(data.Path());
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        RegisterUiTypes();
        LocalisationTypes::Register();
        ScreenTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        display = vehicletest::OpenWindow(1280, 720);
        ASSERT_TRUE(display->Windowed());
        world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        world->EmplaceSystem<PhysicsSystem>(0);
        world->EmplaceSystem<RenderModule>(100, *display);
        ui = &world->EmplaceSystem<UiSystem>(200, &input);
        input.SetScreen(1280, 720);
        vehicletest::MakeGroundAndSun(400, {0.35f, 0.36f, 0.38f, 1});
        GameObject::Create("Controls")->AddComponent<ControlsManager>()->CreateControl("0");
        car = Template::Load("cars/carGolf.json")->Instantiate(Vector3(0, 0.8f, 0), Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        GameObject* cam = vehicletest::MakeSkyCamera()->gameObject();
        cam->AddComponent<CarCameras>();
        views = cam->AddComponent<CarCamerasController>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        HudGame::Reset();
        HudGame::Services().playerCar = [this] { return car; };
        HudGame::Services().totalScore = [] { return 1234; };
        GameObject::Create("Languages")->AddComponent<LanguageManager>()->LoadResources();
        holder = Template::Load("ui/IngameHud.json")->Instantiate()->GetComponent<IngameHolderManager>();
    }
    void TearDown() override {
        HudGame::Reset();
        world.reset();
        display.reset();
        Resources::SetRoot({});
        PlayerPrefs::DeleteAll();
    }
    Image Frame(const std::function<void()>& inject = {}) {
        input.BeginFrame();
        if (inject) inject();
        world->Frame();
        return vehicletest::DrawnFrame(*display);
    }
    glm::vec2 Centre(const char* path) const {
        return RectTransform::Of(holder->transform()->Find(path)->gameObject())->canvasRect().center();
    }
    // Share of a box (pixels from the bottom left, as canvas units on this window) near `rgb`.
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box, float tolerance = 0.12f) {
        return vehicletest::ShareNear(img, rgb, box, tolerance);
    }
    static glm::vec4 Around(glm::vec2 centre, glm::vec2 half) { return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}; }

    // The HUD's parts, checked by their colours where the template puts them.
    void ExpectHudDrawn(const Image& img) const {
        const glm::vec2 coinIcon = Centre("HUD/TopBar/Coins/CoinIcon");
        // The silver coin picture: pale grey metal, with the darker star in its middle.
        EXPECT_GT(Share(img, {0.84f, 0.86f, 0.90f}, Around(coinIcon, {12, 12}), 0.2f), 0.4f) << "coin face";
        EXPECT_GT(Share(img, {0.52f, 0.55f, 0.60f}, Around(coinIcon, {4, 4}), 0.15f), 0.1f) << "coin star";
        // The pause, restart and camera buttons carry icons: white glyph pixels on the grey buttons.
        for (const char* b : {"HUD/TopBar/Pause", "HUD/TopBar/Restart", "HUD/TopBar/Camera"})
            EXPECT_GT(Share(img, {1, 1, 1}, Around(Centre(b), {14, 14}), 0.1f), 0.15f) << b;
        // The coin counter's pale gold digits beside it.
        EXPECT_GT(Share(img, {0xF8 / 255.0f, 0xE6 / 255.0f, 0xA0 / 255.0f}, Around(Centre("HUD/TopBar/Coins/CoinsText"), {85, 20}), 0.2f), 0.03f)
            << "coin counter digits";
        const glm::vec2 minimap = Centre("HUD/MinimapFrame");
        // The city map's own colours (sea, land, roads, buildings) fill the window around the arrow.
        float mapShare = 0.0f;
        for (const glm::vec3& colour : {glm::vec3(0x2A, 0x6F, 0xA8), glm::vec3(0x6E, 0x8B, 0x5A), glm::vec3(0x3C, 0x3C, 0x40),
                                       glm::vec3(0xB0, 0xA8, 0xA0)})
            mapShare += Share(img, colour / 255.0f, Around(minimap, {70, 70}));
        EXPECT_GT(mapShare, 0.8f) << "minimap view";
        EXPECT_GT(Share(img, {1, 1, 1}, glm::vec4(minimap.x + 101.8f, minimap.y - 2, minimap.x + 103.2f, minimap.y + 2), 0.35f), 0.5f)
            << "the round window's light edge";
        // White speed digits and the yellow gear on the speedometer's dark panel.
        EXPECT_GT(Share(img, {1, 1, 1}, Around(Centre("HUD/Speedometer/SpeedText"), {70, 30}), 0.2f), 0.05f) << "speed digits";
        EXPECT_GT(Share(img, {1, 0xD6 / 255.0f, 0x0A / 255.0f}, Around(Centre("HUD/Speedometer/GearBox/GearText"), {20, 24}), 0.25f), 0.02f)
            << "gear digit";
    }

    rendertest::XvfbSession xvfb{1280, 720};
    testsupport::TempDir data;
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    UiSystem* ui = nullptr;
    Input input;
    CarController* car = nullptr;
    CarCamerasController* views = nullptr;
    IngameHolderManager* holder = nullptr;
};

TEST_F(HudScreenshot, FreeRideWithSpeedGearMinimapFrameAndCoins) {
    for (int i = 0; i < 30; ++i) Frame();  // the car settles
    views->SetInitialPosition(car);
    views->SetCamera(1, car->transform(), true);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    Frame();
    const glm::vec2 throttle = Centre("HUD/Movement/Throttle");
    Frame([&] { input.InjectTouchDown(1, throttle); });
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_GT(car->veloKmh, 10.0f) << "the finger on the throttle drives the car";
    // The same drive read in the languages whose scripts differ most: the HUD's digits, icons and
    // panels stay where they are in each.
    const std::pair<GameLanguages, const char*> languages[] = {{GameLanguages::english, "en"}, {GameLanguages::arabic, "ar"},
                                                               {GameLanguages::hindi, "hi"}, {GameLanguages::japanese, "ja"},
                                                               {GameLanguages::thai, "th"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        LanguageManager::Instance()->SetCurrentLanguage(language);
        for (LanguageText* text : GameObject::FindObjectsOfType<LanguageText>(true)) text->ChangeLanguage(true);
        Image img;
        for (int i = 0; i < 20; ++i) img = Frame();
        ASSERT_EQ(img.width, 1280);
        EXPECT_TRUE(Screenshot::SavePng(img, std::filesystem::current_path() / (std::string("hud_free_ride_") + code + ".png")));
        ExpectHudDrawn(img);
    }
}

}  // namespace
