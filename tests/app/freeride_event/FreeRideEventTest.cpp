// The free-ride ways into a mission end to end on the shipped game, as a returning player plays
// them: taps at the widgets from the launcher into free ride, the arrow keys through the input layer
// to a drift access point, the popup's rewarded-video button (the desktop adverts answer "watched"
// after a moment), the drift run (and, in a second test, a bills run) to its end, the reward panel's close button back to free ride at
// the stored place, and then into the destination access point, whose start button starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "missions/AccessMissionEvent.h"
#include "missions/AccessMissionIngame.h"
#include "missions/GuiAccessMissionFreeride.h"
#include "missions/MissionEvent.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsAccessPoint.h"
#include "missions/MissionsFreeRideManager.h"
#include "missions/RewardMissionFreeRide.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarController.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vector3;

constexpr float kAdvertSeconds = 1.5f;

float Silver() { return MyStore::Instance() ? MyStore::Instance()->SilverBalance() : -1.0f; }
CarController* Car() { return Game::Instance() ? Game::Instance()->GetCarController() : nullptr; }
bool InFreeRide() {
    Game* game = Game::Instance();
    return apptest::ActiveScene() == "SceneInGame" && game && game->GetCarController() && game->MissionManager() &&
           game->MissionManager()->MissionInfo.MissionType == eMission::Freeride && !apptest::CurrentMission();
}

class FreeRideEvent : public ::testing::Test {
protected:
    FreeRideEvent() {
        // All fifteen event missions in the draw, so a drift point is among them whatever the draw.
        std::ofstream(data.Path() / "remote_config.json") << R"({"MaxMissionsFreerideActives": 15})";
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path(), 1280, 720, {}, kAdvertSeconds);
        EXPECT_TRUE(world);
        // A player who has won the first two destination missions: its point offers the third.
        auto catalogue = MissionScriptable::Load();
        catalogue->LoadStates();
        for (int n = 0; n < 2; ++n) MissionsData::UpdateMission(eMission::Arrive, n, eMissionState::completed, ePrize::gold, 20.0f);
        MissionsData::UpdateMission(eMission::Arrive, 2, eMissionState::available, ePrize::unranked, 0.0f);
        MissionsData::Unload();
        engine::Random::Global().InitState(43);
        driver = std::make_unique<testsupport::InputDriver>(*world);
        steps = std::make_unique<apptest::PlayerSteps<testsupport::InputDriver>>(*driver);
    }
    ~FreeRideEvent() override {
        steps.reset();
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    /// One frame with the arrow keys held as `keys` says (the others released).
    void Drive(const std::set<Key>& keys) { driver->HoldArrows(keys); }
    /// Keys that steer toward `target` and hold about `speed` m/s (brake to stop at 0).
    std::set<Key> Toward(const Vector3& target, float speed) {
        CarController* car = Car();
        const Vector3 local = car->transform()->InverseTransformPoint(target);
        std::set<Key> keys;
        const float aim = std::atan2(local.x, std::max(local.z, 0.1f));
        // A target behind the car: turn round slowly, inside the crossing.
        if (local.z < 0.0f) speed = std::min(speed, 3.0f);
        if (aim > 0.05f) keys.insert(Key::RightArrow);
        if (aim < -0.05f) keys.insert(Key::LeftArrow);
        const float v = glm::length(car->GetComponent<engine::Rigidbody>()->velocity());
        if (v < speed - 0.3f) keys.insert(Key::UpArrow);
        else if (v > speed + 1.0f) keys.insert(Key::DownArrow);
        return keys;
    }

    /// Where to steer on the leg from `a` to `b`: 15 m on along the leg from the car's place
    /// beside it (the car keeps to the leg's line instead of drifting off toward a far end).
    static Vector3 Carrot(const Vector3& a, const Vector3& b, const Vector3& car) {
        const glm::vec2 leg(b.x - a.x, b.z - a.z);
        const float length = glm::length(leg);
        if (length < 1.0f) return b;
        const glm::vec2 along = leg / length;
        const float t = std::clamp(glm::dot(glm::vec2(car.x - a.x, car.z - a.z), along) + 15.0f, 0.0f, length);
        return {a.x + along.x * t, b.y, a.z + along.y * t};
    }

    /// The way along the streets (axes every 100 m) from the car to `target`, which stands on a
    /// north-south street: on to the crossing ahead, along to the target's street, then to it.
    static std::vector<Vector3> Streets(const Vector3& from, const Vector3& heading, const Vector3& target) {
        auto axis = [](float v) { return std::round(v / 100.0f) * 100.0f; };
        const bool alongZ = std::fabs(heading.z) > std::fabs(heading.x);
        Vector3 crossing;
        if (alongZ) {
            const float ahead = heading.z > 0 ? std::ceil((from.z + 10.0f) / 100.0f) : std::floor((from.z - 10.0f) / 100.0f);
            crossing = {axis(from.x), 0, ahead * 100.0f};
        } else {
            const float ahead = heading.x > 0 ? std::ceil((from.x + 10.0f) / 100.0f) : std::floor((from.x - 10.0f) / 100.0f);
            crossing = {ahead * 100.0f, 0, axis(from.z)};
        }
        std::vector<Vector3> way;
        const float street = axis(target.x);
        // A run can leave the car off the carriageway of the street it faces (at a corner, on the
        // pavement): out to the nearest junction first, never across the corner's building.
        const float offAxis = alongZ ? std::fabs(from.x - axis(from.x)) : std::fabs(from.z - axis(from.z));
        if (offAxis > 8.0f) {
            const Vector3 junction{axis(from.x), 0, axis(from.z)};
            way.push_back(junction);
            crossing = alongZ ? Vector3{junction.x, 0, junction.z + (heading.z > 0 ? 100.0f : -100.0f)}
                              : Vector3{junction.x + (heading.x > 0 ? 100.0f : -100.0f), 0, junction.z};
        }
        // Already on the target's street and heading its way: straight to it.
        else if (alongZ && std::fabs(axis(from.x) - street) < 1.0f && (target.z - from.z) * heading.z > 15.0f) return {target};
        way.push_back(crossing);
        if (std::fabs(crossing.x - street) > 1.0f) way.push_back({street, 0, crossing.z});
        way.push_back(target);
        return way;
    }

    /// Drives along the streets to `target` until `arrived()`, then stops the car there. False when
    /// it never arrived within `seconds`. The budgets leave room for traffic holding the car at a
    /// crossing: where the city's cars stand differs from run to run, and a wait of twenty seconds
    /// has been seen on a drive that takes two minutes.
    bool DriveTo(const Vector3& target, const std::function<bool()>& arrived, float seconds = 150.0f) {
        CarController* car = Car();
        if (!car) return false;
        const std::vector<Vector3> way = Streets(car->transform()->position(), car->transform()->forward(), target);
        trace.clear();
        auto mark = [&](const Vector3& p) { trace += " (" + std::to_string(int(p.x)) + "," + std::to_string(int(p.z)) + ")"; };
        trace += "from";
        mark(car->transform()->position());
        trace += " way";
        for (const Vector3& w : way) mark(w);
        trace += " drove";
        std::size_t next = 0;
        Vector3 from = car->transform()->position();
        int stuck = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (frame % 300 == 0) mark(car->transform()->position());
            if (arrived()) {
                for (int f = 0; f < 240 && glm::length(car->GetComponent<engine::Rigidbody>()->velocity()) > 0.3f; ++f)
                    Drive({Key::DownArrow});
                Drive({});
                return true;
            }
            const Vector3 at = car->transform()->position();
            const Vector3 goal = way[next];
            const float distance = glm::length(glm::vec2(goal.x - at.x, goal.z - at.z));
            const bool last = next + 1 == way.size();
            if (!last && distance < 7.0f) {
                from = way[next];
                ++next;
            }
            const float speed = last ? (distance < 25.0f ? 3.0f : 9.0f) : (distance < 20.0f ? 4.0f : 9.0f);
            std::set<Key> keys = Toward(Carrot(from, way[next], at), speed);
            // Against a wall or a car: back off for a second and a half, wheels the other way.
            const bool still = glm::length(car->GetComponent<engine::Rigidbody>()->velocity()) < 0.5f;
            stuck = still && keys.count(Key::UpArrow) ? stuck + 1 : 0;
            if (stuck > 120) {
                std::set<Key> back{Key::DownArrow};
                if (keys.count(Key::LeftArrow)) back.insert(Key::RightArrow);
                if (keys.count(Key::RightArrow)) back.insert(Key::LeftArrow);
                for (int f = 0; f < 90; ++f) Drive(back);
                stuck = 0;
                frame += 90;
                continue;
            }
            Drive(keys);
        }
        Drive({});
        return false;
    }

    /// The nearest live event access point of `mode`.
    static GameObject* EventPoint(eMission mode, const Vector3& from) {
        MissionsFreeRideManager* manager = MissionsFreeRideManager::Instance();
        GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (GameObject* point : manager ? manager->AccessEvents() : std::vector<GameObject*>{}) {
            const auto* access = point->GetComponent<AccessMissionEvent>();
            const float d = glm::length(point->transform()->position() - from);
            if (access && access->Mode() == mode && point->activeInHierarchy() && d < bestDistance) {
                best = point;
                bestDistance = d;
            }
        }
        return best;
    }
    /// The object at `path` under `owner`'s object, or null.
    static GameObject* Under(const engine::Component* owner, const char* path) {
        engine::Transform* at = owner ? owner->transform()->Find(path) : nullptr;
        return at ? at->gameObject() : nullptr;
    }
    static std::size_t EventPoints() {
        MissionsFreeRideManager* manager = MissionsFreeRideManager::Instance();
        return manager ? manager->GetComponentsInChildren<AccessMissionEvent>(true).size() : 0;
    }

    /// Launcher, menu, Play, free ride, PLAY; the first run asks for the controls: OK. Ends in free
    /// ride with the draw's event points standing in the city.
    void IntoFreeRide() {
        ASSERT_TRUE(steps->LaunchToMenu());
        ASSERT_TRUE(steps->TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
        ASSERT_TRUE(driver->Until([] { return apptest::ActiveScene() == "SceneMissions"; }, 600));
        ASSERT_TRUE(steps->TapWhenReady("GuiLevelSelector/Modes/BtnFreeride"));
        ASSERT_TRUE(steps->TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
        ASSERT_TRUE(driver->Until(InFreeRide, 60 * 30)) << "no free ride";
        ASSERT_TRUE(steps->TapWhenReady("GuiControlSelection/Panel/Ok"));
        driver->Frames(30);
        ASSERT_EQ(EventPoints(), 15u) << "one access point per event mission of the draw";
    }

    /// From free ride: drives into the nearest event point of `mode`, whose popup (titled
    /// `titleKey`) offers the video; the watched video starts that run, which ends on its clock; the
    /// reward panel states the coins it credited, and its close button leads back to free ride where
    /// the run ended, with one set of access points.
    void PlayEventRun(eMission mode, const char* titleKey) {
        const std::size_t points = EventPoints();
        GameObject* event = EventPoint(mode, Car()->transform()->position());
        ASSERT_NE(event, nullptr);
        const int number = event->GetComponent<AccessMissionEvent>()->getMissionNumber();
        auto* popup = GameObject::FindObjectOfType<GuiAccessMissionFreeride>(true);
        ASSERT_NE(popup, nullptr);

        // Into the point until its popup shows; a car that rolls on out of the point closes the
        // popup again before its button can be tapped, and then the player drives back in.
        const Vector3 eventAt = event->transform()->position();
        bool tapped = false;
        for (int attempt = 0; attempt < 3 && !tapped; ++attempt) {
            ASSERT_TRUE(DriveTo(eventAt, [&] {
                return popup->Shown() && glm::length(Car()->transform()->position() - eventAt) < 4.0f;
            })) << "the car never reached the " << titleKey << " point; it stands at " << Car()->transform()->position().x
                << ", " << Car()->transform()->position().z << "; " << trace;
            const GameObject* title = Under(popup, "Root/Box/Title");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->GetComponent<engine::Text>()->text, Configuration::GetLanguageValue(titleKey));
            tapped = steps->TapWhenReady([&] { return Under(popup, "Root/Box/BtnPlayVideo"); }, 60 * 5);
        }
        ASSERT_TRUE(tapped) << "no video button; the popup is " << (popup->Shown() ? "shown" : "closed");
        EXPECT_TRUE(driver->Until([] { return engine::Time::timeScale() == 0.0f; }, 5)) << "time stops while the video shows";

        ASSERT_TRUE(driver->Until([] { return apptest::CurrentMission() != nullptr; }, 60 * 30)) << "no " << titleKey << " run";
        Game* game = Game::Instance();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->MissionManager()->MissionInfo.MissionType, mode);
        EXPECT_EQ(game->MissionManager()->MissionInfo.Number, number);
        const float before = Silver();
        ASSERT_TRUE(steps->ThroughTheBriefing()) << "the " << titleKey << " run never started";
        auto* run = dynamic_cast<MissionEvent*>(apptest::CurrentMission());
        ASSERT_NE(run, nullptr);
        for (GameObject* point : MissionsFreeRideManager::Instance()->AccessEvents())
            EXPECT_FALSE(point->activeSelf()) << "event points are hidden during a run";
        ASSERT_TRUE(driver->Until([&] { return run->Finished(); }, 60 * 120)) << "the " << titleKey << " run did not end on time";

        auto* reward = GameObject::FindObjectOfType<RewardMissionFreeRide>(true);
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(driver->Until([&] { return reward->Shown(); }, 60 * 20)) << "no reward panel";
        const float paid = Silver() - before;
        const GameObject* line = Under(reward, "Panel/Box/Description");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetComponent<engine::Text>()->text, RewardMissionFreeRide::Description(mode, paid));
        ASSERT_TRUE(steps->TapWhenReady([&] { return Under(reward, "Panel/Box/BtnClose"); }));
        ASSERT_TRUE(driver->Until(InFreeRide, 60 * 30)) << "not back in free ride";
        driver->Frames(30);
        const Vector3 resumed = Car()->transform()->position();
        EXPECT_LT(std::hypot(resumed.x - engine::PlayerPrefs::GetFloat("SpawnX", 1e6f),
                             resumed.z - engine::PlayerPrefs::GetFloat("SpawnZ", 1e6f)),
                  5.0f)
            << "free ride goes on where the run ended";
        EXPECT_EQ(EventPoints(), points) << "one set of access points after the return";
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
    std::unique_ptr<apptest::PlayerSteps<testsupport::InputDriver>> steps;
    std::string trace;  // where the last DriveTo went, for its failure message
};

TEST_F(FreeRideEvent, FromTheMenuThroughADriftAccessPointAndBackIntoADestinationMission) {
    ASSERT_NO_FATAL_FAILURE(IntoFreeRide());
    ASSERT_NO_FATAL_FAILURE(PlayEventRun(eMission::Drift, "lbl_title_drift"));

    // Into the destination point: its popup starts the mission it offers.
    MissionsAccessPoint* arrive = nullptr;
    for (auto* point : GameObject::FindObjectsOfType<MissionsAccessPoint>())
        if (point->getMissionType() == eMission::Arrive) arrive = point;
    ASSERT_NE(arrive, nullptr);
    EXPECT_EQ(arrive->MissionNumber(), 2) << "the first mission not yet won";
    const Vector3 arriveAt = arrive->transform()->position();
    auto* access = GameObject::FindObjectOfType<AccessMissionIngame>(true);
    ASSERT_NE(access, nullptr);
    ASSERT_TRUE(DriveTo(arriveAt, [&] {
        const GameObject* panel = Under(access, "Access");
        return panel && panel->activeInHierarchy() &&
               glm::length(Car()->transform()->position() - arriveAt) < 4.0f;
    }, 240.0f)) << "the car never reached the destination point at " << arriveAt.x << ", " << arriveAt.z
                << "; it stands at " << Car()->transform()->position().x << ", " << Car()->transform()->position().z << "; " << trace;
    const GameObject* name = Under(access, "Access/MissionName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->text, Configuration::GetLanguageValue("lbl_arrive_missions"));
    ASSERT_TRUE(steps->TapWhenReady([&] { return Under(access, "Access/BtnStart"); })) << "no start button";
    ASSERT_TRUE(driver->Until([] { return apptest::CurrentMission() != nullptr; }, 60 * 60)) << "the mission did not start";
    EXPECT_EQ(Game::Instance()->MissionManager()->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(Game::Instance()->MissionManager()->MissionInfo.Number, 2);
}

// A bills run the same way: the bills car drops its bills while the clock runs, the panel states
// what the run credited, and free ride goes on where the run ended.
TEST_F(FreeRideEvent, ABillsRunToItsRewardPanelAndBackToFreeRide) {
    ASSERT_NO_FATAL_FAILURE(IntoFreeRide());
    ASSERT_NO_FATAL_FAILURE(PlayEventRun(eMission::Bills, "lbl_title_bills"));
}

}  // namespace
