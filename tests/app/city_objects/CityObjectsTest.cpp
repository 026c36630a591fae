// The city's small objects end to end on the shipped game: from the launcher to a free ride of
// "SceneInGame" by taps at the widgets, then the car driven by the arrow keys up a long avenue past
// the live speed camera above 200 km/h (it pays its reward once, flashes its popup over the HUD and
// stays spent in the stored settings), over a live jump ramp in the park (spent and gone), through a
// live secret gift of the stored set, into a lamp post, and off the port's quay into the sea (the run
// starts again at a water spawn).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "city/RampController.h"
#include "city/SecretGift.h"
#include "city/SecretsGiftsManager.h"
#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "core/GameMessenger.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "missions/GuiSpeedRadar.h"
#include "missions/RadarController.h"
#include "missions/SpeedRadarController.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarController.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vector3;

struct Events {
    int radar = 0, ramp = 0, lamppost = 0, swimming = 0;
    std::vector<int> gifts;
    void OnRadar(int) { ++radar; }
    void OnRamp(int) { ++ramp; }
    void OnLamppost(int) { ++lamppost; }
    void OnSwimming() { ++swimming; }
    void OnGift(int kind) { gifts.push_back(kind); }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    engine::LifetimeToken _lifetime;
};

// The live camera of this run and the avenue it stands on (x of the axis, north-bound).
constexpr int kCamera = 3;
constexpr float kAvenueX = 300.0f;
// The car the player drives: fast enough to pass the camera above its paying speed.
constexpr eCar kFastCar = eCar::carBugattiVeyron;
// The live ramp of this run.
constexpr int kRamp = 0;
// The stored set's one live gift: the port's first, on the western shore road, a bundle of bills.
const Vector3 kGift(-700.0f, 1.0f, -640.0f);
constexpr int kGiftKind = 0;

class CityObjects : public ::testing::Test {
protected:
    CityObjects() {
        apptest::SeedReturningPlayer(data.Path());
        // An accepted speed-camera quest leaves its camera live in the stored settings.
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::SetInt("_radar" + std::to_string(kCamera), 1);
        engine::PlayerPrefs::SetInt("_ramp" + std::to_string(kRamp), 1);
        // A gift set drawn a moment ago: it stands when the game starts (the launcher's one-time
        // clearing of old dates ran on an earlier start).
        engine::PlayerPrefs::SetInt("fixedDateUnity", 1);
        engine::PlayerPrefs::SetString("LastGiftDate", DateTimeText::ToUsGeneral(DeviceClock::System().LocalNow()));
        engine::PlayerPrefs::SetInt("SecretGift" + SecretGift::PositionText(kGift), 1);
        engine::PlayerPrefs::SetInt("SecretGiftType" + SecretGift::PositionText(kGift), kGiftKind);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
        world = apptest::StartProgramWorld(data.Path());
        engine::Random::Global().InitState(31);
        EXPECT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
        steps = std::make_unique<apptest::PlayerSteps<testsupport::InputDriver>>(*driver);
        GameMessenger::AddListener(GameMessageType::radar, &events, &Events::OnRadar);
        GameMessenger::AddListener(GameMessageType::ramp, &events, &Events::OnRamp);
        GameMessenger::AddListener(GameMessageType::lamppost, &events, &Events::OnLamppost);
        GameMessenger::AddListener(GameMessageType::swimmingCar, &events, &Events::OnSwimming);
        GameMessenger::AddListener(GameMessageType::SecretObjectClaim, &events, &Events::OnGift);
    }
    ~CityObjects() override {
        GameMessenger::RemoveListener(GameMessageType::radar, &events, &Events::OnRadar);
        GameMessenger::RemoveListener(GameMessageType::ramp, &events, &Events::OnRamp);
        GameMessenger::RemoveListener(GameMessageType::lamppost, &events, &Events::OnLamppost);
        GameMessenger::RemoveListener(GameMessageType::swimmingCar, &events, &Events::OnSwimming);
        GameMessenger::RemoveListener(GameMessageType::SecretObjectClaim, &events, &Events::OnGift);
        steps.reset();
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    /// One frame with the arrow keys held as `keys` says (the others released).
    void Drive(const std::set<Key>& keys) { driver->HoldArrows(keys); }
    /// Keys that steer toward `target` and hold about `speed` m/s.
    std::set<Key> Toward(const Vector3& target, float speed) const {
        return apptest::KeysToward(*Game::Instance()->GetCarController(), target, speed, 0.02f);
    }
    /// Carries the car to `at` facing `yaw`, at rest (the start of a stretch the test drives).
    void Carry(const Vector3& at, float yaw) {
        // Off the pedals first: a key still held from the last stretch would drive or steer the car
        // while it settles.
        Drive({});
        CarController* car = Game::Instance()->GetCarController();
        auto* body = car->GetComponent<engine::Rigidbody>();
        car->transform()->SetPositionAndRotation(at, engine::Quat::Euler(0.0f, yaw, 0.0f));
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
        driver->Frames(30);
    }
    static float Silver() { return MyStore::Instance()->FindCurrency(eCurrency::coin1)->stock(); }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
    std::unique_ptr<apptest::PlayerSteps<testsupport::InputDriver>> steps;
    Events events;
};

TEST_F(CityObjects, AFreeRideThroughTheCitysObjects) {
    // From the launcher to a free ride.
    ASSERT_TRUE(steps->LaunchToMenu());
    // The player is given a fast car (as a gift gives one) and chooses it: the menu shows the chosen
    // car when it opens again, here on the way back from the level selector. The starter car
    // reaches the camera's paying speed only at the very end of the longest run-up the city has.
    ASSERT_NE(MyStore::Instance(), nullptr);
    MyStore::Instance()->GiveCar(kFastCar);
    ASSERT_TRUE(steps->TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
    ASSERT_TRUE(steps->TapWhenReady("GuiLevelSelector/Top/BtnBack"));
    Configuration::Instance().Car.setCar(kFastCar);
    ASSERT_TRUE(driver->Until(apptest::MenuShown, 60 * 30));
    ASSERT_TRUE(steps->TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
    ASSERT_TRUE(driver->Until([] { return apptest::ActiveScene() == "SceneMissions"; }, 600));
    ASSERT_TRUE(steps->TapWhenReady("GuiLevelSelector/Modes/BtnFreeride"));
    ASSERT_TRUE(steps->TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(driver->Until([] { return apptest::ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); },
                              60 * 30));
    // The first run asks for the controls: OK keeps them.
    ASSERT_TRUE(steps->TapWhenReady("GuiControlSelection/Panel/Ok"));
    driver->Frames(30);

    // The generated city's cameras: only the stored one is live.
    auto* holder = GameObject::FindObjectOfType<SpeedRadarController>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getRadares().size(), 10u);
    RadarController* camera = nullptr;
    for (const auto& radar : holder->getRadares()) {
        EXPECT_EQ(radar->isActive(), radar->_id == kCamera) << "camera " << radar->_id;
        if (radar->_id == kCamera) camera = radar.Get();
    }
    ASSERT_NE(camera, nullptr);
    const float cameraZ = camera->transform()->position().z;
    CarController* car = Game::Instance()->GetCarController();
    engine::Transform* carT = car->transform();
    ASSERT_EQ(car->gameObject()->name().rfind(eCarName(kFastCar), 0), 0u) << "the run drives " << car->gameObject()->name();

    // Up the avenue from the southern shore on its centre line (clear of both lanes' traffic),
    // flat out past the camera. Traffic crossing at a junction may slow the car: a pass at 200 km/h
    // or less only shows the popup, and the player tries again.
    const float silver = Silver();
    float passKmh = 0.0f;
    GuiSpeedRadar* popup = nullptr;
    for (int attempt = 0; attempt < 6 && passKmh <= RadarController::kPayingSpeedKmh; ++attempt) {
        driver->Until([] { return GameObject::FindObjectOfType<GuiSpeedRadar>() == nullptr; }, 60 * 5);
        Carry(Vector3(kAvenueX, 0.6f, -690.0f), 0.0f);
        popup = nullptr;
        for (int f = 0; f < 60 * 60 && carT->position().z < cameraZ + 20.0f; ++f) {
            if (carT->position().z < cameraZ) passKmh = car->VeloKmh();
            Drive(Toward(Vector3(kAvenueX, 0.0f, carT->position().z + 40.0f), 60.0f));
            if (!popup) popup = GameObject::FindObjectOfType<GuiSpeedRadar>();
        }
        if (carT->position().z < cameraZ) passKmh = 0.0f;
        if (passKmh <= RadarController::kPayingSpeedKmh && popup) {
            EXPECT_FALSE(popup->_textReward->gameObject()->activeSelf()) << "a slow pass pays nothing";
            EXPECT_EQ(Silver(), silver);
        }
    }
    ASSERT_GT(passKmh, RadarController::kPayingSpeedKmh) << "the car never passed fast; it stands at " << carT->position().x << ", "
                                                          << carT->position().z;
    ASSERT_NE(popup, nullptr) << "the pass opened the speed-camera popup";
    EXPECT_TRUE(popup->_textReward->gameObject()->activeSelf());
    EXPECT_EQ(popup->_textReward->text, "+" + std::to_string(camera->_reward));
    EXPECT_EQ(Silver() - silver, static_cast<float>(camera->_reward)) << "paid its reward";
    EXPECT_EQ(events.radar, 1);
    EXPECT_FALSE(camera->isActive());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_radar" + std::to_string(kCamera), 1), 0) << "stored spent";

    // Back down and through it again: a spent camera neither pays nor opens its popup.
    driver->Until([] { return GameObject::FindObjectOfType<GuiSpeedRadar>() == nullptr; }, 60 * 5);
    for (int f = 0; f < 60 * 3; ++f) Drive({Key::DownArrow});
    Carry(Vector3(kAvenueX, 0.6f, cameraZ - 60.0f), 0.0f);
    for (int f = 0; f < 60 * 10 && carT->position().z < cameraZ + 10.0f; ++f) {
        Drive(Toward(Vector3(kAvenueX, 0.0f, carT->position().z + 40.0f), 20.0f));
        EXPECT_EQ(GameObject::FindObjectOfType<GuiSpeedRadar>(), nullptr);
    }
    EXPECT_EQ(Silver() - silver, static_cast<float>(camera->_reward)) << "paid once";
    EXPECT_EQ(events.radar, 1);

    // Into the park, up the live ramp and off its lip: spent, its deck gone, stored.
    RampController* ramp = nullptr;
    for (RampController* r : GameObject::FindObjectsOfType<RampController>()) {
        EXPECT_EQ(r->isActive(), r->_id == kRamp) << "ramp " << r->_id;
        if (r->_id == kRamp) ramp = r;
    }
    ASSERT_NE(ramp, nullptr);
    const Vector3 foot = ramp->transform()->position();
    // At a gentle 8 m/s: at 11 m/s the fast car now and then landed on one side and rolled over.
    Carry(foot + Vector3(0.0f, 0.6f, -12.0f), 0.0f);
    for (int f = 0; f < 60 * 8 && carT->position().z < foot.z + 20.0f; ++f)
        Drive(Toward(Vector3(foot.x, 0.0f, carT->position().z + 20.0f), 8.0f));
    EXPECT_GT(carT->position().z, foot.z + 20.0f) << "over the ramp and on";
    EXPECT_EQ(events.ramp, 1);
    EXPECT_FALSE(ramp->isActive());
    EXPECT_FALSE(ramp->_ramp->activeSelf()) << "the deck is gone";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_ramp" + std::to_string(kRamp), 1), 0) << "stored spent";

    // Up the western shore road through the stored gift: collected once, with its kind.
    auto* gifts = GameObject::FindObjectOfType<SecretsGiftsManager>();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->getSecretGiftsActives().size(), 1u) << "the stored set";
    SecretGift* gift = gifts->getSecretGiftsActives().front().Get();
    EXPECT_EQ(SecretGift::PositionText(gift->transform()->position()), SecretGift::PositionText(kGift));
    ASSERT_TRUE(gift->gameObject()->activeInHierarchy()) << "a live gift stands in free ride";
    Carry(Vector3(kGift.x, 0.6f, kGift.z - 30.0f), 0.0f);
    for (int f = 0; f < 60 * 8 && carT->position().z < kGift.z + 10.0f; ++f)
        Drive(Toward(Vector3(kGift.x, 0.0f, carT->position().z + 40.0f), 12.0f));
    EXPECT_EQ(events.gifts, std::vector<int>{kGiftKind}) << "the car stands at " << carT->position().x << ", " << carT->position().z;
    EXPECT_FALSE(gift->getIsActive());
    EXPECT_TRUE(gifts->getSecretGiftsActives().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SecretGift" + SecretGift::PositionText(kGift), 1), 0) << "stored collected";

    // Along an avenue's kerb into a lamp post at 14 m/s: it falls, once.
    GameObject* post = GameObject::Find("LampPost_NS_7_3_0");
    ASSERT_NE(post, nullptr);
    const Vector3 postAt = post->transform()->position();
    // From just past the crossing (the cross traffic goes through its centre), at rest.
    Carry(Vector3(postAt.x, 0.6f, postAt.z - 16.0f), 0.0f);
    for (int f = 0; f < 60 * 6 && carT->position().z < postAt.z - 3.0f && events.lamppost == 0; ++f)
        Drive(Toward(Vector3(postAt.x, 0.0f, postAt.z), 14.0f));
    driver->Frames(30);
    EXPECT_EQ(events.lamppost, 1);

    // South off the port's quay between two barriers: the car swims once and the run starts again
    // at a water spawn.
    Carry(Vector3(-400.0f, 0.6f, -700.0f), 180.0f);
    for (int f = 0; f < 60 * 10 && events.swimming == 0; ++f) Drive(Toward(Vector3(-400.0f, 0.0f, carT->position().z - 30.0f), 14.0f));
    Drive({});
    ASSERT_EQ(events.swimming, 1) << "the car stands at " << carT->position().x << ", " << carT->position().z;
    GameObject* waterSpawns = GameObject::Find("PlayerWaterSpawnPoints");
    ASSERT_NE(waterSpawns, nullptr);
    const auto atWaterSpawn = [&] {
        CarController* now = Game::Instance() ? Game::Instance()->GetCarController() : nullptr;
        if (!now) return false;
        for (int i = 0; i < waterSpawns->transform()->childCount(); ++i) {
            const Vector3 d = now->transform()->position() - waterSpawns->transform()->GetChild(i)->position();
            if (std::hypot(d.x, d.z) < 5.0f) return true;
        }
        return false;
    };
    EXPECT_TRUE(driver->Until(atWaterSpawn, 60 * 10)) << "the run starts again at a water spawn";
    EXPECT_EQ(events.swimming, 1) << "one fall";
    EXPECT_EQ(events.radar, 1);
    EXPECT_EQ(events.ramp, 1);
    EXPECT_EQ(events.lamppost, 1);
}

}  // namespace
