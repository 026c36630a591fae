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
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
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
        world = apptest::StartProgramWorld(_data.Path());
        ASSERT_TRUE(world);
        engine::Resources::SetRoot(_assets.Path());
        driver = std::make_unique<testsupport::InputDriver>(*world);
        // A returning player who owns the car and drove it last.
        Configuration::Instance().Car.setCar(car);
        engine::SceneManager::Instance().AddSceneLoadedListener([car](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "SceneMenu")
                if (MyStore* store = MyStore::Instance()) store->GiveCar(car);
        });
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                          60 * 90));
        ASSERT_TRUE(TapCanvas("GuiCarSelection/BtnPlay")) << "Play";
        ASSERT_TRUE(TapCanvas("GuiLevelSelector/Modes/BtnFreeride")) << "free ride";
        ASSERT_TRUE(TapCanvas("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY";
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
        ASSERT_TRUE(Until([&] {
            if (CanvasTapPoint(engine::GameObject::Find("GuiControlSelection/Panel/Ok"))) TapCanvas("GuiControlSelection/Panel/Ok", 60);
            screen = engine::GameObject::FindObjectOfType<GuiJoystick>();
            return screen != nullptr && screen->Active() && HudGame::PlayerCar() != nullptr;
        }, 60 * 60)) << "the touch driving screen never took the car";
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

    // Another finger turns the wheel a quarter turn to the left (counter-clockwise from its right edge).
    const engine::GameObject* wheel = engine::GameObject::Find("GuiJoystick/Contenedor/SteeringWheel");
    ASSERT_NE(wheel, nullptr);
    driver->TouchDown(OnScreen(wheel, {0.8f, 0.0f}), 2);
    for (int k = 1; k <= 10; ++k) {
        const float a = glm::radians(9.0f * static_cast<float>(k));
        driver->Frame([&](engine::Input& input) { input.InjectTouchMove(2, OnScreen(wheel, {0.8f * std::cos(a), 0.8f * std::sin(a)})); });
    }
    EXPECT_NEAR(screen->Angle(), 90.0f, 3.0f) << "the wheel turned with the finger";
    EXPECT_LT(player->Controls()->steerInput, -0.1f) << "left is negative";
    driver->Frames(60);
    float turned = std::fmod(yaw - Yaw() + 540.0f, 360.0f) - 180.0f;
    EXPECT_GT(turned, 5.0f) << "the car turned left";
    driver->TouchUp(OnScreen(wheel, {0.0f, 0.8f}), 2);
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
    driver->Drag(OnScreen(shifterRoot, {-0.6f, 0.0f}), OnScreen(shifterRoot, {-0.6f, -0.4f}), 10, 1);
    EXPECT_EQ(player->getDrivetrain()->gear, 3);
    EXPECT_NEAR(knob->transform()->localPosition().x, -0.6f, 1e-3f);
    EXPECT_NEAR(knob->transform()->localPosition().y, -0.4f, 1e-3f) << "on the gate";
    driver->TouchUp(OnScreen(shifterRoot, {-0.6f, -0.4f}), 1);
}

TEST_F(SpecialVehicles, TowTruckReversesOntoATrafficCarAndTowsIt) {
    FreeRideIn(eCar::carTowTruck);
    auto* hook = player->GetComponentInChildren<TowController>();
    ASSERT_NE(hook, nullptr);
    // A traffic car of the city's pool, stopped just behind the hitch, facing the same way.
    AICarScript* traffic = nullptr;
    for (AICarScript* candidate : engine::GameObject::FindObjectsOfType<AICarScript>())
        if (!candidate->IsBillsCar() && candidate->gameObject()->activeInHierarchy()) traffic = candidate;
    ASSERT_NE(traffic, nullptr);
    const engine::BoxCollider* box = traffic->GetComponent<engine::BoxCollider>();
    const float half = box ? box->size().z * 0.5f : 2.0f;
    engine::Transform* truck = player->transform();
    const engine::Vector3 at = hook->transform()->position() - truck->forward() * (half + 1.0f);
    traffic->transform()->SetPositionAndRotation({at.x, truck->position().y - 0.3f, at.z}, truck->rotation());
    EXPECT_EQ(hook->Joint(), nullptr);

    // "R" on the selector, then the throttle: the truck backs onto the car.
    driver->Tap(OnScreen("GuiJoystick/Contenedor/GearContainer/R"), 1);
    driver->Frames(5);
    EXPECT_EQ(screen->GetGear(), "R");
    const glm::vec2 throttle = OnScreen("GuiJoystick/Contenedor/Pedales/Throttle");
    driver->TouchDown(throttle, 1);
    ASSERT_TRUE(Until([&] { return hook->Joint() != nullptr; }, 60 * 8)) << "the hook never caught the car";
    driver->TouchUp(throttle, 1);
    ASSERT_NE(traffic->rigidBody(), nullptr) << "the caught car is a body";
    EXPECT_EQ(hook->Joint()->connectedBody(), traffic->rigidBody());

    // Forward again: the towed car follows at the hitch.
    driver->Frames(30);
    driver->Tap(OnScreen("GuiJoystick/Contenedor/GearContainer/D"), 1);
    driver->Frames(5);
    const float gap = glm::distance(traffic->transform()->position(), truck->position());
    const engine::Vector3 from = truck->position();
    driver->TouchDown(throttle, 1);
    driver->Frames(60 * 5);
    driver->TouchUp(throttle, 1);
    EXPECT_GT(glm::distance(truck->position(), from), 5.0f) << "the truck drove on";
    EXPECT_NEAR(glm::distance(traffic->transform()->position(), truck->position()), gap, 0.6f) << "the car came along";
}

}  // namespace
