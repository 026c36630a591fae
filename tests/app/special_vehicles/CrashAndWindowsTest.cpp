// The crash flash and the breakable windows end to end on the shipped game, from the launcher: a
// double tap on a window of the show room's car shatters it; in a free ride with the canvas HUD the
// car driven by the keys into the sea wall lights the HUD's red flash, which fades out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CrashCameraFX.h"
#include "vehicle/GlassEffect.h"
#include "vehicle/GlassesInputCheck.h"

namespace {

using engine::GameObject;

class CrashAndWindows : public ::testing::Test {
protected:
    CrashAndWindows() {
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path());
        engine::Random::Global().InitState(31);
        EXPECT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
    }
    ~CrashAndWindows() override {
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) { return driver->Until(done, maxFrames); }
    void Tap(glm::vec2 at) { driver->Tap(at, 1); }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

/// Where `object` is on the screen through the menu's main camera, when it is in front of it.
std::optional<glm::vec2> OnScreen(const GameObject& object) {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (!camera->CompareTag("MainCamera")) continue;
        const engine::Vector3 p = camera->WorldToScreenPoint(object.transform()->position());
        if (p.z > 0.0f) return glm::vec2(p.x, p.y);
    }
    return std::nullopt;
}

TEST_F(CrashAndWindows, DoubleTapOnAWindowOfTheShowRoomCarShattersIt) {
    apptest::PlayerSteps steps(*driver);
    ASSERT_TRUE(steps.LaunchToMenu());
    GlassesInputCheck* windows = nullptr;
    ASSERT_TRUE(Until([&] { return (windows = GameObject::FindObjectOfType<GlassesInputCheck>()) != nullptr; }, 600))
        << "the show room's car has breakable windows";
    // The window nearer the camera: the touch's ray meets it first.
    GameObject* left = windows->_shatteredGlassesLeft.Get();
    GameObject* right = windows->_shatteredGlassesRight.Get();
    ASSERT_TRUE(left && right);
    // The car drops onto its platform and the camera glides in: wait until the window stands still.
    GameObject* nearer = nullptr;
    std::optional<glm::vec2> last;
    int steady = 0;
    ASSERT_TRUE(Until([&] {
        engine::Camera* camera = nullptr;
        for (engine::Camera* c : engine::Camera::allCameras())
            if (c->CompareTag("MainCamera")) camera = c;
        if (!camera) return false;
        const engine::Vector3 eye = camera->transform()->position();
        nearer = glm::distance(eye, left->transform()->position()) < glm::distance(eye, right->transform()->position()) ? left : right;
        const auto at = OnScreen(*nearer);
        steady = at && last && glm::length(*at - *last) < 0.5f ? steady + 1 : 0;
        last = at;
        return steady >= apptest::kSettle;
    }, 60 * 20)) << "the window never stood still on the screen";
    GameObject* farther = nearer == left ? right : left;

    // One tap does nothing; two quick taps shatter it.
    Tap(*last);
    driver->Frames(40);
    EXPECT_FALSE(windows->IsShattered()) << "a single tap";
    Tap(*last);
    driver->Frames(3);
    Tap(*last);
    driver->Frames(30);
    ASSERT_TRUE(windows->IsShattered()) << "a double tap at " << last->x << ", " << last->y;
    auto* effect = nearer->GetComponent<GlassEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->_glasses->activeInHierarchy()) << "the shattered pane shows";
    EXPECT_FALSE(farther->GetComponent<GlassEffect>()->_glasses->activeSelf()) << "the other window is whole";
    EXPECT_EQ(effect->_particles->transform()->parent(), nullptr) << "the glass bursts where it broke";
}

TEST_F(CrashAndWindows, CarDrivenIntoTheSeaWallLightsTheHudsCrashFlash) {
    apptest::PlayerSteps steps(*driver);
    ASSERT_TRUE(steps.LaunchToMenu());
    ASSERT_TRUE(steps.TapWhenReady("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Modes/BtnFreeride"));
    ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return apptest::ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); },
                      60 * 30));
    ASSERT_TRUE(steps.TapWhenReady("GuiControlSelection/Panel/Ok"));
    driver->Frames(30);

    GameObject* flashObject = GameObject::Find("IngameHud/HUD/CrashFlash");
    ASSERT_NE(flashObject, nullptr) << "the HUD carries the crash flash";
    auto* flash = flashObject->GetComponent<engine::UiImage>();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flashObject->activeInHierarchy());
    EXPECT_EQ(flash->color.a, 0.0f) << "dark before any crash";

    // The car is carried to the north end of a street, 30 m short of the sea wall, and driven into it.
    CarController* car = Game::Instance()->GetCarController();
    auto* body = car->GetComponent<engine::Rigidbody>();
    car->transform()->SetPositionAndRotation(engine::Vector3(-197.5f, 0.6f, 712.0f), engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    body->SetVelocity(engine::Vector3(0.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f));
    driver->Frames(30);
    auto* crash = car->GetComponent<CarCollision>();
    ASSERT_NE(crash, nullptr);
    driver->Frame([](engine::Input& input) { input.InjectKey(engine::Key::UpArrow, true); });
    float brightest = 0.0f;
    const bool hit = Until([&] {
        brightest = std::max(brightest, flash->color.a);
        return brightest > 0.0f;
    }, 60 * 15);
    driver->Frame([](engine::Input& input) { input.InjectKey(engine::Key::UpArrow, false); });
    ASSERT_TRUE(hit) << "no crash: the car stands at " << car->transform()->position().x << ", " << car->transform()->position().z
                     << " at " << car->VeloKmh() << " km/h, damage " << crash->CollidedFactor();
    EXPECT_GT(crash->CollidedFactor(), 0.0f) << "the wall dented the car";
    // The flash starts as strong as the crash was hard and is fading from its first shown frame.
    EXPECT_GT(brightest, 0.1f);
    EXPECT_LE(brightest, CrashCameraFX::StartOpacity(crash->LastCollisionFactor()) + 1e-4f);
    // It fades out within a second or two (a scrape along the wall after the blow may light it again
    // for a moment, so the check is that it goes dark, not the frame it does).
    EXPECT_TRUE(Until([&] { return flash->color.a < 0.05f; }, 60 * 3)) << "the flash fades, at " << flash->color.a;
}

}  // namespace
