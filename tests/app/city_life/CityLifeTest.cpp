// City life end to end on the shipped game: from the launcher to a free ride of "SceneInGame" by
// taps at the widgets, then the car driven by the arrow keys down the first street, onto the
// pavement into a pedestrian and past the police car parked further up; the police chases for 20 s
// and parks itself as soon as the car is carried far away.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>

#include "city/AICarScript.h"
#include "city/People.h"
#include "city/PeopleController.h"
#include "city/PeopleSpawner.h"
#include "city/Police.h"
#include "city/TrafficContext.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarController.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vector3;

struct HitCounter {
    int events = 0;
    void OnPedestrian(int) { ++events; }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    engine::LifetimeToken _lifetime;
};

std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

class CityLife : public ::testing::Test {
protected:
    CityLife() {
        // A returning player (the first-run tutorial is over).
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path());
        // The game's draws (spawn point, traffic) repeat from run to run.
        engine::Random::Global().InitState(31);
        EXPECT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
    }
    ~CityLife() override {
        GameMessenger::RemoveListener(GameMessageType::pedestrian, &hits, &HitCounter::OnPedestrian);
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    /// One frame with the arrow keys held as `keys` says (the others released).
    void Drive(const std::set<Key>& keys) {
        driver->HoldArrows(keys);
        ++frameCount;
        CheckBodiesInWindow();
    }
    /// Keys that steer toward `target` and hold about `speed` m/s.
    std::set<Key> Toward(const Vector3& target, float speed) {
        return apptest::KeysToward(*Game::Instance()->GetCarController(), target, speed, 0.04f);
    }
    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver->Frame();
        }
        return done();
    }
    /// Carries the player's car to `at`, facing north and standing still, once no traffic car is
    /// within 10 m of the spot (a car dropped onto a traffic car can roll over and stay there),
    /// then lets it settle.
    void CarryCarTo(const Vector3& at, int settleFrames) {
        auto clear = [&] {
            for (AICarScript* traffic : GameObject::FindObjectsOfType<AICarScript>())
                if (glm::distance(traffic->transform()->position(), at) < 10.0f) return false;
            return true;
        };
        EXPECT_TRUE(Until(clear, 60 * 20)) << "the lane at " << at.z << " never cleared of traffic";
        CarController* car = Game::Instance()->GetCarController();
        auto* body = car->GetComponent<engine::Rigidbody>();
        car->transform()->SetPositionAndRotation(at, engine::Quat::Euler(0.0f, 0.0f, 0.0f));
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
        driver->Frames(settleFrames);
    }
    bool Tap(const std::string& path) {
        GameObject* widget = GameObject::Find(path);
        if (!widget || !widget->activeInHierarchy() || !driver->TapCentre(*widget)) return false;
        driver->Frames(2);
        return true;
    }

    /// Every pedestrian body stands in a slot inside its group's window around the player's car, as
    /// the car stood this frame or the one before (the window is looked at every other frame).
    void CheckBodiesInWindow() {
        CarController* car = Game::Instance() ? Game::Instance()->GetCarController() : nullptr;
        if (!car) return;
        const Vector3 at = car->transform()->position();
        const engine::Quaternion facing = car->transform()->rotation();
        auto inside = [](const Vector3& from, const engine::Quaternion& rotation, const Vector3& p) {
            const Vector3 l = glm::inverse(rotation) * (p - from);
            return l.x > -70.5f && l.x < 70.5f && l.z > -50.5f && l.z < 150.5f;
        };
        for (People* slot : GameObject::FindObjectsOfType<People>()) {
            if (!slot->_bodyActive.Get()) continue;
            ++bodiesSeen;
            const Vector3 p = slot->transform()->position();
            if (!inside(at, facing, p) && !(hasLast && inside(lastAt, lastFacing, p)))
                outside = fmt::format("{} has a body outside the window (frame {})", slot->gameObject()->name(), frameCount);
        }
        lastAt = at;
        lastFacing = facing;
        hasLast = true;
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
    HitCounter hits;
    int bodiesSeen = 0;
    int frameCount = 0;
    Vector3 lastAt{0.0f};
    engine::Quaternion lastFacing{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasLast = false;
    std::string outside;
};

TEST_F(CityLife, PedestriansAndThePoliceInAFreeRide) {
    // From the launcher to a free ride.
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && GameObject::FindObjectOfType<GuiCarSelection>(); }, 60 * 90));
    driver->Frames(10);
    ASSERT_TRUE(Tap("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions" && GameObject::Find("GuiLevelSelector"); }, 300));
    driver->Frames(10);
    ASSERT_TRUE(Tap("GuiLevelSelector/Modes/BtnFreeride"));
    driver->Frames(5);
    ASSERT_TRUE(Tap("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); }, 1200));
    // The first run asks for the controls: OK keeps them.
    ASSERT_TRUE(Until([] { return GameObject::Find("GuiControlSelection/Panel/Ok") != nullptr; }, 120));
    driver->Frames(10);
    ASSERT_TRUE(Tap("GuiControlSelection/Panel/Ok"));
    driver->Frames(30);

    // The city as the game built it: the pedestrians' switch is the culling's, and the police cars are
    // not the player's.
    auto* city = GameObject::FindObjectOfType<PeopleController>();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(TrafficContext::IsPedestrianSwitch(*city->gameObject())) << "the run controller's answer";
    GameObject* policeCar = GameObject::Find("PoliceCars/Police_0");
    ASSERT_NE(policeCar, nullptr);
    auto* police = policeCar->GetComponent<Police>();
    ASSERT_NE(police, nullptr);
    EXPECT_EQ(policeCar->tag(), "Police");
    const Vector3 parking = policeCar->transform()->position();
    CarController* car = Game::Instance()->GetCarController();
    engine::Transform* carT = car->transform();
    // The free ride starts at one of the city's spawn points; the car is carried to the street that
    // leads past the first police car, two blocks west of the start marker.
    CarryCarTo(Vector3(-197.5f, 0.6f, 80.0f), 60);
    ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::pedestrian, &hits, &HitCounter::OnPedestrian));

    // Down the street a little, then onto the west pavement into the first pedestrian walking there.
    for (int f = 0; f < 120; ++f) Drive(Toward(Vector3(-197.5f, 0.0f, carT->position().z + 20.0f), 7.0f));
    EXPECT_GT(bodiesSeen, 0) << "pedestrians walk near the car";
    int frames = 0;
    People* target = nullptr;
    while (hits.events == 0 && frames++ < 60 * 40) {
        if (target && !(target->_bodyActive.Get() && target->_canWalk)) target = nullptr;
        for (People* slot : GameObject::FindObjectsOfType<People>()) {
            if (target || !slot->_bodyActive.Get() || !slot->_canWalk) continue;
            const Vector3 p = slot->_bodyActive->transform()->position();
            // On the west pavement of this street, well ahead and before the next crossing.
            if (p.x > -209.0f || p.x < -214.0f || carT->InverseTransformPoint(p).z < 30.0f || p.z > 185.0f) continue;
            target = slot;
        }
        if (!target) {
            Drive(Toward(Vector3(-197.5f, 0.0f, carT->position().z + 20.0f), 5.0f));
            continue;
        }
        // Onto the pedestrian's line well behind it, then straight along the pavement into it.
        const Vector3 body = target->_bodyActive->transform()->position();
        const bool far = carT->InverseTransformPoint(body).z > 10.0f;
        Drive(Toward(far ? Vector3(body.x, 0.0f, carT->position().z + 8.0f) : body, far ? 6.0f : 4.0f));
    }
    ASSERT_EQ(hits.events, 1) << "one pedestrian hit, reported once";
    for (int f = 0; f < 60; ++f) Drive({});
    EXPECT_EQ(hits.events, 1) << "reported once";

    // Carried back to the north-bound lane behind the police car (the hit may have left the car
    // against the pavement's trees), then up the street past its place: it chases.
    CarryCarTo(Vector3(-197.5f, 0.6f, 125.0f), 30);
    frames = 0;
    while (police->_farCar && frames++ < 60 * 60) {
        const float z = carT->position().z;
        Drive(Toward(Vector3(-197.5f, 0.0f, z + 15.0f), 8.0f));
    }
    ASSERT_FALSE(police->_farCar) << "the police set off after the car; it stands at " << policeCar->transform()->position().x << ", "
                                  << policeCar->transform()->position().z << " facing " << policeCar->transform()->eulerAngles().y
                                  << ", the car at " << carT->position().x << ", " << carT->position().z;
    int chased = 0;
    float worst = 0.0f, fastest = 0.0f;
    for (int f = 0; f < 20 * 60; ++f) {
        Drive(Toward(Vector3(-197.5f, 0.0f, carT->position().z + 15.0f), 8.0f));
        chased += police->_farCar ? 0 : 1;
        fastest = std::max(fastest, glm::length(police->_rigidBody->velocity()));
        worst = std::max(worst, glm::distance(policeCar->transform()->position(), carT->position()));
    }
    EXPECT_EQ(chased, 20 * 60) << "the police followed for 20 s (farthest " << worst << " m)";
    EXPECT_GT(glm::distance(policeCar->transform()->position(), parking), 20.0f) << "on its own wheels, away from its place";
    EXPECT_LT(fastest, 25.0f) << "it keeps to the chase's speed, not running away with the player's car";

    // Carried far away, the car leaves the police behind: it parks itself at once.
    carT->SetPosition(Vector3(-397.5f, 0.6f, -300.0f));
    Until([&] { return police->_farCar; }, 10);
    EXPECT_TRUE(police->_farCar);
    const Vector3 parked = policeCar->transform()->position();
    EXPECT_LT(glm::distance(glm::vec2(parked.x, parked.z), glm::vec2(parking.x, parking.z)), 0.05f) << "back at its parking place";
    EXPECT_EQ(outside, "") << "bodies exist only inside the window";
}

}  // namespace
