#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "city/AICarScript.h"
#include "core/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/Drivetrain.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiManager.h"
#include "ui/GuiTutorial.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/GlassEffect.h"
#include "vehicle/GlassesInputCheck.h"
#include "vehicle/GuiJoystick.h"
#include "vehicle/HudGame.h"
#include "vehicle/PoliceLights.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/TowController.h"

namespace {

std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

// Where a tap on a canvas widget lands: its centre, when it is shown, interactable and in front.
std::optional<glm::vec2> CanvasTapPoint(const engine::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    if (const auto* button = object->GetComponent<engine::Button>(); button != nullptr && !button->IsInteractable())
        return std::nullopt;
    std::optional<glm::vec2> centre = testsupport::ScreenCentre(*object);
    if (!centre) return std::nullopt;
    for (const engine::GameObject* front = testsupport::FrontMostAt(*centre); front != nullptr;
         front = front->transform()->parent() ? front->transform()->parent()->gameObject() : nullptr)
        if (front == object) return centre;
    return std::nullopt;
}

/// The program's world as apptest::StartProgramWorld sets it up, over the assets at `assets`.
std::unique_ptr<engine::World> StartOver(const std::filesystem::path& folder, const std::filesystem::path& assets) {
    engine::PlayerPrefs::Close();
    engine::DataFolder::SetPath(folder);
    if (!engine::PlayerPrefs::Open(folder)) return nullptr;
    engine::Resources::SetRoot(assets);
    Configuration::Instance().CarSelectionShowed = false;
    CarInformationSource::Reset();
    LevelUpgradeResolve::Unload();
    AppOptions options;
    options.headless = true;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    auto world = std::make_unique<engine::World>(Backends::MakeClock(options));
    if (!Backends::Install(*world, options)) return nullptr;
    GameStartup::Wire();
    return world;
}

/// The program over a copy of the packaged assets whose "SceneInGame" carries the touch driving
/// screen (with an H-pattern shifter linked to it) instead of the canvas HUD, and the run
/// controller's reference to the screen.
class SpecialVehicles : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path real = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_directory_symlink(entry.path(), _assets.Path() / entry.path().filename());
        std::filesystem::create_directories(_assets.Path() / "scenes");
        for (const auto& entry : std::filesystem::directory_iterator(real / "scenes"))
            if (entry.path().filename() != "SceneInGame.json")
                std::filesystem::create_symlink(entry.path(), _assets.Path() / "scenes" / entry.path().filename());
        std::ifstream in(real / "scenes" / "SceneInGame.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        std::ifstream shifterIn(real / "ui" / "ShiftGear.json");
        nlohmann::json shifter = nlohmann::json::parse(shifterIn);
        shifter["position"] = {-1.3, 1.3, -0.1};
        shifter["components"][0]["fields"]["_guiJoystick"] = {{"ref", "GuiJoystick"}};
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& o : scene["objects"]) {
            if (o.value("name", "") == "IngameHud") continue;
            objects.push_back(o);
        }
        objects.push_back({{"name", "GuiJoystick"}, {"template", "ui/GuiJoystick.json"}, {"children", {shifter}}});
        objects.push_back({{"name", "Game"}, {"components", {{{"type", "Game"}, {"fields", {{"_guiJoystick", {{"ref", "GuiJoystick"}}}}}}}}});
        scene["objects"] = objects;
        std::ofstream(_assets.Path() / "scenes" / "SceneInGame.json") << scene.dump(1);
    }
    void TearDown() override {
        driver.reset();
        apptest::StopProgramWorld(world);
        HudGame::Reset();
    }

    /// From the launcher into a free ride in `car`, which the player owns: through the menu's
    /// play button, the free-ride mode and PLAY, and the control popup's OK.
    void FreeRideIn(eCar car) {
        world = StartOver(_data.Path(), _assets.Path());
        ASSERT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                          60 * 90)) << "the start-up stands at " << ActiveScene();
        // A fresh install meets the first-run tutorial; the player skips it with the back key, which
        // leaves the starter car bought.
        if (Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() != nullptr; }, 60 * 5)) {
            driver->Frames(20);
            driver->PressKey(engine::Key::Escape);
            ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() == nullptr; }, 30));
        }
        // The player is given `car` (as a gift gives one) and chooses it: the menu shows the chosen
        // car when it opens again, here on the way back from the level selector.
        driver->Frames(30);
        ASSERT_NE(MyStore::Instance(), nullptr);
        MyStore::Instance()->GiveCar(car);
        ASSERT_TRUE(TapCanvas("GuiCarSelection/BtnPlay")) << "Play";
        ASSERT_TRUE(Until([] { return engine::GameObject::Find("GuiLevelSelector/Top/BtnBack") != nullptr; }, 60 * 30));
        Configuration::Instance().Car.setCar(car);
        ASSERT_TRUE(TapCanvas("GuiLevelSelector/Top/BtnBack")) << "back to the menu";
        ASSERT_TRUE(Until([] {
            auto* selection = engine::GameObject::FindObjectOfType<GuiCarSelection>();
            return selection != nullptr && CanvasTapPoint(engine::GameObject::Find("GuiCarSelection/BtnPlay"));
        }, 60 * 30));
        if (!TapCanvas("GuiCarSelection/BtnPlay")) {
            engine::GameObject* play = engine::GameObject::Find("GuiCarSelection/BtnPlay");
            auto at = play ? testsupport::ScreenCentre(*play) : std::nullopt;
            engine::GameObject* front = at ? testsupport::FrontMostAt(*at) : nullptr;
            const auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
            FAIL() << "Play cannot be tapped: " << (play != nullptr) << " active " << (play && play->activeInHierarchy())
                   << " interactable " << (button && button->IsInteractable()) << " front "
                   << (front ? front->name() + " of " + (front->transform()->root()->gameObject()->name()) : "-");
        }
        ASSERT_TRUE(TapCanvas("GuiLevelSelector/Modes/BtnFreeride")) << "free ride";
        ASSERT_TRUE(TapCanvas("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY";
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
        ASSERT_TRUE(Until([&] {
            if (CanvasTapPoint(engine::GameObject::Find("GuiControlSelection/Panel/Ok"))) TapCanvas("GuiControlSelection/Panel/Ok", 60);
            screen = engine::GameObject::FindObjectOfType<GuiJoystick>();
            return screen != nullptr && screen->Active() && HudGame::PlayerCar() != nullptr;
        }, 60 * 60)) << "the touch driving screen never took the car: screen " << (screen != nullptr) << " active "
                     << (screen && screen->Active()) << " car " << (HudGame::PlayerCar() != nullptr) << " in " << ActiveScene() << " hud " << (engine::GameObject::Find("IngameHud") != nullptr) << " object "
                     << (engine::GameObject::Find("GuiJoystick") != nullptr) << " inactive "
                     << (engine::GameObject::FindObjectOfType<GuiJoystick>(true) != nullptr);
        player = HudGame::PlayerCar();
        ASSERT_EQ(player->CarType(), car);
        driver->Frames(60);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver->Frame();
        }
        return done();
    }
    bool TapCanvas(const std::string& path, int maxFrames = 60 * 20) {
        std::optional<glm::vec2> last;
        int steady = 0;
        const bool ready = Until([&] {
            const auto at = CanvasTapPoint(engine::GameObject::Find(path));
            steady = at && last && glm::length(*at - *last) < 0.5f ? steady + 1 : 0;
            last = at;
            return steady >= 20;
        }, maxFrames);
        if (ready) driver->Tap(*last, 1);
        return ready;
    }
    /// Where `object` of the 3D screen is on the screen, through the interface camera.
    glm::vec2 OnScreen(const engine::GameObject* object, glm::vec2 offset = {0, 0}) const {
        engine::Camera* camera = GuiManager::Instance()->GuiCamera();
        const engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position() + engine::Vector3(offset, 0.0f));
        return {p.x, p.y};
    }
    glm::vec2 OnScreen(const char* path, glm::vec2 offset = {0, 0}) const {
        const engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? OnScreen(object, offset) : glm::vec2(0.0f);
    }
    float Yaw() const { return player->transform()->eulerAngles().y; }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
    GuiJoystick* screen = nullptr;
    CarController* player = nullptr;

private:
    testsupport::TempDir _data;
    testsupport::TempDir _assets;
};

TEST_F(SpecialVehicles, PoliceCarDrivenByTouchesLightsItsBarAndSirenAndPutsThemOut) {
    FreeRideIn(eCar::carPolice);
    auto* lights = player->GetComponent<PoliceLights>();
    ASSERT_NE(lights, nullptr);
    const engine::Vector3 start = player->transform()->position();
    const float yaw = Yaw();

    // A finger holds the throttle pedal: the car drives off.
    const glm::vec2 throttle = OnScreen("GuiJoystick/Contenedor/Pedales/Throttle");
    driver->TouchDown(throttle, 1);
    driver->Frames(60 * 3);
    EXPECT_GT(player->VeloKmh(), 20.0f);
    EXPECT_GT(glm::distance(player->transform()->position(), start), 5.0f);
    // A second finger on the brake: both pedals read full in the record.
    const glm::vec2 brake = OnScreen("GuiJoystick/Contenedor/Pedales/Brake");
    driver->TouchDown(brake, 2);
    driver->Frame();
    EXPECT_EQ(player->Controls()->throttleInput, 1.0f);
    EXPECT_EQ(player->Controls()->brakeInput, 1.0f);
    driver->TouchUp(brake, 2);

    // Another finger steers left: round the wheel a quarter turn counter-clockwise from its right
    // edge, or on the left arrow under the arrows layout.
    const engine::GameObject* wheel = engine::GameObject::Find("GuiJoystick/Contenedor/SteeringWheel");
    const engine::GameObject* leftArrow = engine::GameObject::Find("GuiJoystick/Contenedor/Arrows/LeftArrow");
    ASSERT_TRUE(wheel != nullptr || leftArrow != nullptr) << "no steering on the screen";
    glm::vec2 lift{0.0f};
    if (wheel != nullptr) {
        driver->TouchDown(OnScreen(wheel, {0.8f, 0.0f}), 2);
        for (int k = 1; k <= 10; ++k) {
            const float a = glm::radians(9.0f * static_cast<float>(k));
            driver->Frame([&](engine::Input& input) { input.InjectTouchMove(2, OnScreen(wheel, {0.8f * std::cos(a), 0.8f * std::sin(a)})); });
        }
        EXPECT_NEAR(screen->Angle(), 90.0f, 3.0f) << "the wheel turned with the finger";
        lift = OnScreen(wheel, {0.0f, 0.8f});
    } else {
        lift = OnScreen(leftArrow);
        driver->TouchDown(lift, 2);
        driver->Frames(10);
        EXPECT_GT(screen->Angle(), 80.0f) << "the held arrow turns the wheel left";
    }
    EXPECT_LT(player->Controls()->steerInput, -0.1f) << "left is negative";
    driver->Frames(60);
    float turned = std::fmod(yaw - Yaw() + 540.0f, 360.0f) - 180.0f;
    EXPECT_GT(turned, 5.0f) << "the car turned left";
    driver->TouchUp(lift, 2);
    driver->TouchUp(throttle, 1);
    driver->Frames(30);

    // The special button lights the bar and starts the siren; a second press puts them out.
    const glm::vec2 special = OnScreen("GuiJoystick/Contenedor/BtnSpecial");
    driver->Tap(special, 1);
    driver->Frame();
    ASSERT_TRUE(lights->Active());
    EXPECT_TRUE(lights->RedLight->activeSelf());
    ASSERT_NE(lights->Siren(), nullptr);
    EXPECT_TRUE(lights->Siren()->isPlaying() || lights->Siren()->clip);
    driver->Frames(60 * 3);
    EXPECT_TRUE(lights->Active()) << "the lights stay on between presses";
    driver->Tap(special, 1);
    driver->Frame();
    EXPECT_FALSE(lights->Active());
    EXPECT_EQ(lights->Siren(), nullptr);
    EXPECT_FALSE(lights->RedLight->activeSelf());
    EXPECT_FALSE(lights->BlueLight->activeSelf());
    EXPECT_TRUE(player->GetComponentsInChildren<engine::AudioSource>(true).empty() ||
                player->transform()->Find("PoliceSiren(Clone)") == nullptr) << "the siren is gone";

    // The shifter linked to the screen: the knob dragged along the corridor and down the left column
    // reaches the gate of gear 3, which the car takes.
    const engine::GameObject* knob = engine::GameObject::Find("GuiJoystick/ShiftGear/Pointer");
    const engine::GameObject* shifterRoot = engine::GameObject::Find("GuiJoystick/ShiftGear");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(shifterRoot, nullptr);
    driver->TouchDown(OnScreen(knob), 1);
    driver->Drag(OnScreen(shifterRoot, {0, 0}), OnScreen(shifterRoot, {-0.6f, 0.0f}), 10, 1);
    // Down the left column, a frame at a time: the gear is taken the frame the knob meets the gate
    // (the automatic gearbox of a slow car may choose again afterwards).
    bool tookThird = false;
    for (int k = 1; k <= 10; ++k) {
        const glm::vec2 p = OnScreen(shifterRoot, {-0.6f, -0.04f * static_cast<float>(k)});
        driver->Frame([&](engine::Input& input) { input.InjectTouchMove(1, p); });
        tookThird = tookThird || player->getDrivetrain()->gear == 3;
    }
    EXPECT_TRUE(tookThird) << "the gate of gear 3 selected it";
    EXPECT_NEAR(knob->transform()->localPosition().x, -0.6f, 1e-3f);
    EXPECT_NEAR(knob->transform()->localPosition().y, -0.4f, 1e-3f) << "on the gate";
    driver->TouchUp(OnScreen(shifterRoot, {-0.6f, -0.4f}), 1);
}

TEST_F(SpecialVehicles, TowTruckReversesOntoATrafficCarAndTowsIt) {
    FreeRideIn(eCar::carTowTruck);
    auto* hook = player->GetComponentInChildren<TowController>();
    ASSERT_NE(hook, nullptr);
    // A traffic car of the city's pool just behind the hitch, nose to the truck's tail.
    // The nearest one: the pool keeps only the cars near the player fully awake.
    AICarScript* traffic = nullptr;
    float nearest = 1e9f;
    for (AICarScript* candidate : engine::GameObject::FindObjectsOfType<AICarScript>()) {
        const float d = glm::distance(candidate->transform()->position(), player->transform()->position());
        if (!candidate->IsBillsCar() && candidate->gameObject()->activeInHierarchy() && d < nearest) {
            traffic = candidate;
            nearest = d;
        }
    }
    ASSERT_NE(traffic, nullptr);
    const engine::BoxCollider* box = traffic->GetComponent<engine::BoxCollider>();
    const float half = box ? box->size().z * 0.5f : 2.0f;
    engine::Transform* truck = player->transform();
    const auto* hitch = hook->GetComponent<engine::BoxCollider>();
    ASSERT_NE(hitch, nullptr);
    EXPECT_EQ(hook->Joint(), nullptr);

    // The brake pedal held at rest backs the automatic truck up; the traffic car stands across the
    // far end of the hitch as the truck comes back onto it.
    const glm::vec2 throttle = OnScreen("GuiJoystick/Contenedor/Pedales/Throttle");
    const glm::vec2 brake = OnScreen("GuiJoystick/Contenedor/Pedales/Brake");
    driver->TouchDown(brake, 1);
    ASSERT_TRUE(Until([&] { return player->getDrivetrain()->gear == 0 && player->VeloKmh() > 2.0f; }, 60 * 3))
        << "the truck does not back up";
    const engine::Vector3 at = hook->transform()->position() - truck->forward() * (hitch->size().z * 0.5f + half - 0.2f);
    traffic->transform()->SetPositionAndRotation({at.x, truck->position().y - 0.3f, at.z}, truck->rotation());
    const engine::Vector3 placed = traffic->transform()->position();
    const engine::Vector3 truckFrom = truck->position();
    ASSERT_TRUE(Until([&] { return hook->Joint() != nullptr; }, 60))
        << "the hook never caught the car: truck moved " << glm::distance(truck->position(), truckFrom) << " at "
        << player->VeloKmh() << " km/h gear " << player->getDrivetrain()->gear << ", car moved "
        << glm::distance(traffic->transform()->position(), placed) << ", hitch to car "
        << glm::distance(hook->transform()->position(), traffic->transform()->position()) << " tag "
        << traffic->gameObject()->tag() << " collider " << (box != nullptr) << " layer " << traffic->gameObject()->layer();
    driver->TouchUp(brake, 1);
    ASSERT_NE(traffic->rigidBody(), nullptr) << "the caught car is a body";
    EXPECT_EQ(hook->Joint()->connectedBody(), traffic->rigidBody());

    // Forward again: the towed car follows at the hitch.
    driver->Frames(30);
    const float gap = glm::distance(traffic->transform()->position(), truck->position());
    const engine::Vector3 from = truck->position();
    driver->TouchDown(throttle, 1);
    driver->Frames(60 * 6);
    driver->TouchUp(throttle, 1);
    EXPECT_GT(glm::distance(truck->position(), from), 3.0f) << "the truck drove on";
    EXPECT_NEAR(glm::distance(traffic->transform()->position(), truck->position()), gap, 0.6f) << "the car came along";
}

TEST_F(SpecialVehicles, TwoQuickPressesOfTheSpecialButtonShatterAnOrdinaryCarsLeftWindow) {
    FreeRideIn(eCar::carGolf);
    auto* windows = player->GetComponent<GlassesInputCheck>();
    ASSERT_NE(windows, nullptr);
    const glm::vec2 special = OnScreen("GuiJoystick/Contenedor/BtnSpecial");
    driver->Tap(special, 1);
    driver->Frames(60);
    EXPECT_FALSE(windows->IsShattered()) << "one press";
    driver->Tap(special, 1);
    driver->Frames(4);
    driver->Tap(special, 1);
    driver->Frames(30);
    ASSERT_TRUE(windows->IsShattered()) << "two presses within the double-tap time";
    EXPECT_TRUE(windows->_shatteredGlassesLeft->GetComponent<GlassEffect>()->_glasses->activeInHierarchy());
    EXPECT_FALSE(windows->_shatteredGlassesRight->GetComponent<GlassEffect>()->_glasses->activeSelf());
}

}  // namespace
