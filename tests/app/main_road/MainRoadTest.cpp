// The main road of the game, end to end on the real scenes and assets, played only through the input
// layer as a player plays it: taps at the centres of the widgets on the screen, a finger held on the
// HUD's pedal, a finger on the wheel and the arrow keys, from the launcher to the menu, two destination
// missions and back to the menu.
//
// The same road runs three ways: in this process on the headless backends; as the real program in a
// window under Xvfb, replaying an input script this test writes from the same road played headless
// at the same window size; and as the program taking a picture of the in-game scene while the car
// drives (docs/input.md says why the script is recorded rather than written by hand).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "city/AICarScript.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "app/Backends.h"
#include "app/GameStartup.h"
#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "garage/MyStore.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/app/ProgramWorld.h"
#include "missions/ItemMissionInfo.h"
#include "missions/LookCheckpoint.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "tests/app/main_road/ScriptRecorder.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiTutorial.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarController.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"


namespace {

using apptest::ActiveScene;
using apptest::CurrentMission;
using apptest::MenuShown;
using testsupport::TapPoint;

// The window size of the program's runs: small enough for the software renderer to keep up.
constexpr int kWindowWidth = 640, kWindowHeight = 360;

MyStore* Store() { return MyStore::Instance(); }
float Silver() { return Store() ? Store()->FindCurrency(eCurrency::coin1)->stock() : -1.0f; }
MissionScriptable* Catalogue() { return MissionScreens::MissionManager(); }

// The last lines of the program's output, without the debug chatter.
std::string Tail(const std::filesystem::path& log, std::size_t lines = 30) {
    std::ifstream in(log);
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[debug]", 0) == 0) continue;
        kept.push_back(line);
        if (kept.size() > lines) kept.erase(kept.begin());
    }
    std::string out;
    for (const std::string& l : kept) out += l + "\n";
    return out;
}

class MainRoad : public ::testing::Test {
protected:
    ~MainRoad() override {
        road.reset();
        apptest::StopProgramWorld(world);
    }

    /// The program starting over `folder` with a window of `width` x `height` (headless), set up as
    /// main() does; every frame from here on goes through the recorder.
    void StartProgram(const std::filesystem::path& folder, int width, int height) {
        road.reset();
        world.reset();
        world = apptest::StartProgramWorld(folder, width, height);
        ASSERT_TRUE(world);
        road = std::make_unique<roadtest::ScriptRecorder>(*world, width, height);
    }

    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        return apptest::PlayerSteps(*road).TapWhenReady(object, maxFrames);
    }
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 20) {
        return apptest::PlayerSteps(*road).TapWhenReady(path, maxFrames);
    }
    void LaunchToMenu() {
        ASSERT_TRUE(apptest::PlayerSteps(*road).LaunchToMenu())
            << "the start-up chain did not reach the menu; it stands at " << ActiveScene();
        // A fresh install meets the first-run tutorial; the player skips it with the back key, which
        // leaves the starter car bought.
        ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() != nullptr; }, 60 * 5))
            << "no first-run tutorial on a fresh install";
        road->Frames(apptest::kSettle);
        road->KeyDown(engine::Key::Escape);
        road->Frame();
        road->KeyUp(engine::Key::Escape);
        ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() == nullptr; }, 30))
            << "the back key did not skip the tutorial";
    }
    void ThroughTheBriefing() {
        ASSERT_TRUE(apptest::PlayerSteps(*road).ThroughTheBriefing())
            << "no mission started in " << ActiveScene() << " (briefing or count-down stuck)";
    }

    /// A drive to the destination on the HUD: the mouse holds the throttle pedal, a finger turns the
    /// wheel a little and back, the arrow keys nudge the other way and back; the car runs on until
    /// the mission ends.
    void DriveToTheDestination() {
        road->Frames(30);
        auto* pedals = engine::GameObject::FindObjectOfType<IngameMovementController>();
        auto* steering = engine::GameObject::FindObjectOfType<IngameDirectionController>();
        ASSERT_NE(pedals, nullptr);
        ASSERT_NE(steering, nullptr);
        ASSERT_TRUE(pedals->_throttleButton);
        const std::optional<glm::vec2> throttle = TapPoint(pedals->_throttleButton->gameObject());
        ASSERT_TRUE(throttle) << "the throttle pedal cannot be touched";
        road->TouchDown(*throttle);
        road->Frames(60);
        CarController* car = Game::Instance() ? Game::Instance()->GetCarController() : nullptr;
        ASSERT_NE(car, nullptr);
        EXPECT_GT(car->veloKmh, 10.0f) << "the held pedal drives the car";
        // A second finger steers a little to the left and back: on the wheel, or on the arrows when
        // the layout has them.
        const float heading = steering->Angle();
        if (steering->_steerWheel && TapPoint(steering->_steerWheel->gameObject())) {
            const std::optional<engine::UiRect> wheel = testsupport::ScreenRect(*steering->_steerWheel->gameObject());
            ASSERT_TRUE(wheel);
            const glm::vec2 centre = wheel->center();
            const float radius = wheel->height * 0.35f;
            auto at = [&](float degrees) {
                const float a = glm::radians(90.0f + degrees);
                return centre + radius * glm::vec2(std::cos(a), std::sin(a));
            };
            road->TouchDown(at(0), 1);
            for (int d = 2; d <= 10; d += 2) road->Move(at(static_cast<float>(d)), 1);
            EXPECT_GT(steering->Angle(), heading + 5.0f) << "the finger turned the wheel to the left";
            for (int d = 8; d >= 0; d -= 2) road->Move(at(static_cast<float>(d)), 1);
            road->TouchUp(at(0), 1);
        } else {
            const std::optional<glm::vec2> left = steering->_leftArrow ? TapPoint(steering->_leftArrow->gameObject()) : std::nullopt;
            const std::optional<glm::vec2> right = steering->_rightArrow ? TapPoint(steering->_rightArrow->gameObject()) : std::nullopt;
            ASSERT_TRUE(left && right) << "neither the wheel nor the arrows can be touched";
            road->TouchDown(*left, 1);
            road->Frames(1);
            EXPECT_GT(steering->Angle(), heading) << "the finger on the left arrow turned the wheel to the left";
            road->TouchUp(*left, 1);
            road->TouchDown(*right, 1);
            road->Frames(1);
            road->TouchUp(*right, 1);
        }
        // The keys: right for three frames, then left for three.
        road->KeyDown(engine::Key::RightArrow);
        road->Frames(2);
        road->KeyUp(engine::Key::RightArrow);
        road->KeyDown(engine::Key::LeftArrow);
        road->Frames(2);
        road->KeyUp(engine::Key::LeftArrow);
        Mission* mission = CurrentMission();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(road->Until([&] { return mission->Finished(); }, 60 * 40)) << "the car did not reach the destination";
        road->TouchUp(*throttle);
        EXPECT_FALSE(mission->Lost());
        EXPECT_NE(mission->Prize(), ePrize::unranked);
    }

    /// The whole road: launcher, menu, Play, Destination, the first card, PLAY, the briefing, the
    /// count-down, the drive, the result, the next mission the same way, its result, the menu.
    /// Returns the coins the two runs paid.
    float PlayTheMainRoad() {
        LaunchToMenu();
        if (HasFatalFailure()) return -1;
        road->Frames(10);
        // A fresh install owns the starter car and shows it.
        EXPECT_TRUE(Store()->FindCar(eCar::carGolf)->IsBought());
        EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiCarSelection>()->ShownCar(), eCar::carGolf);
        const float before = Silver();

        EXPECT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
        EXPECT_TRUE(road->Until([] { return ActiveScene() == "SceneMissions"; }, 600)) << "Play did not open the missions";
        EXPECT_TRUE(TapWhenReady("GuiLevelSelector/Modes/BtnArrive")) << "Destination cannot be tapped";
        // The first destination mission's card, then PLAY.
        const bool card = TapWhenReady([] {
            std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
            return rows.empty() ? nullptr : rows.front()->gameObject();
        });
        EXPECT_TRUE(card) << "no level card can be tapped";
        EXPECT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY cannot be tapped";
        EXPECT_TRUE(road->Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30)) << "PLAY did not open the in-game scene";
        if (HasFailure()) return -1;

        for (int number : {0, 1}) {
            ThroughTheBriefing();
            if (HasFatalFailure()) return -1;
            EXPECT_EQ(Catalogue()->MissionInfo.MissionType, eMission::Arrive);
            EXPECT_EQ(Catalogue()->MissionInfo.Number, number);
            EXPECT_EQ(Game::Instance()->GetCarController()->CarType(), eCar::carGolf);
            DriveToTheDestination();
            if (HasFatalFailure()) return -1;
            // The result screen; its next-mission button, then the second time its menu button.
            const std::string next = number == 0 ? "GuiGameOver/Panel/BtnContinue" : "GuiGameOver/Panel/BtnMenu";
            EXPECT_TRUE(TapWhenReady(next, 60 * 30)) << next << " cannot be tapped";
            EXPECT_GT(MissionsData::GetMissionAvailable(eMission::Arrive), number) << "the next mission is open";
            if (HasFailure()) return -1;
        }
        EXPECT_TRUE(road->Until(MenuShown,
                                60 * 30))
            << "the result screen did not go back to the menu";
        road->Frames(30);
        EXPECT_GT(Silver(), before) << "the runs paid coins";
        EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Arrive), 2);
        return Silver();
    }

    /// What a program run left in `folder`: the coins and the destination progress, read by a new
    /// program start over it.
    void ExpectStored(const std::filesystem::path& folder, float coins) {
        StartProgram(folder, kWindowWidth, kWindowHeight);
        ASSERT_TRUE(MissionsData::LoadFile());
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiCarSelection>() != nullptr; }, 60));
        road->Frames(10);
        ASSERT_NE(Store(), nullptr);
        EXPECT_FLOAT_EQ(Silver(), coins);
        EXPECT_TRUE(Store()->FindCar(eCar::carGolf)->IsBought());
        EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiCarSelection>()->ShownCar(), eCar::carGolf);
        for (int number : {0, 1}) {
            const MissionState* won = MissionsData::GetStateMission(eMission::Arrive, number);
            ASSERT_NE(won, nullptr);
            EXPECT_GT(won->BestTime, 0.0f) << number;
        }
        EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Arrive), 2);
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<roadtest::ScriptRecorder> road;
};

TEST_F(MainRoad, FromTheLauncherThroughTwoDestinationMissionsAndBack) {
    StartProgram(data.Path(), 1280, 720);
    const float coins = PlayTheMainRoad();
    ASSERT_FALSE(HasFailure());
    // Progress, coins and the selected car survive a restart of the program. A world is all a test can
    // restart: the start-up chain's process-wide state stays, so the second start opens the menu
    // directly and reads the progress file from disk again.
    ExpectStored(data.Path(), coins);
}

// What the HUD's GPS panel shows a player: nothing, or a turn arrow read from its picture and mirroring.
enum class ShownTurn { None, Front, Left, Right };
ShownTurn ReadGpsPanel() {
    engine::Transform* holder = engine::GameObject::Find("IngameHud") ? engine::GameObject::Find("IngameHud")->transform()->Find("HUD/GPS/Holder") : nullptr;
    if (holder == nullptr || !holder->gameObject()->activeInHierarchy()) return ShownTurn::None;
    engine::Transform* arrow = holder->Find("Arrow");
    auto* image = arrow ? arrow->gameObject()->GetComponent<engine::UiImage>() : nullptr;
    if (image == nullptr || !image->sprite) return ShownTurn::None;
    const auto side = engine::Resources::Load<engine::Texture>("ui/icons/gps_side.png");
    const auto diagonal = engine::Resources::Load<engine::Texture>("ui/icons/gps_diagonal.png");
    const bool mirrored = arrow->localScale().x < 0.0f;
    if (image->sprite->texture == side || image->sprite->texture == diagonal) return mirrored ? ShownTurn::Left : ShownTurn::Right;
    return ShownTurn::Front;
}

// A driver for the city's grid that keeps to the right-hand lane of the street it is on, takes at
// each crossing the turn the GPS panel showed before it, and brakes for any car in its path (its own
// lane, oncoming or crossing): it steers with the arrow keys and drives with W and S.
class GridDriver {
public:
    explicit GridDriver(roadtest::ScriptRecorder& road) : _road(road) {}

    /// One frame of driving `car`.
    void Drive(const engine::Transform& car) {
        const engine::Vector3 p = car.position();
        if (!_started) {
            _heading = Cardinal(car.forward());
            _axis = Snap(Across(p));
            _started = true;
        }
        // A turn shown on the panel is kept for the next crossing ahead; the panel still shows the
        // turn just taken for a moment, so that one is not taken twice.
        const ShownTurn shown = ReadGpsPanel();
        const bool nearLastTurn = _turned && glm::distance(glm::vec2(p.x, p.z), *_turned) < 25.0f;
        if (shown != ShownTurn::None && !nearLastTurn) _pending = shown;
        const glm::vec2 dir = Dir(_heading);
        const glm::vec2 at{p.x, p.z};
        const float along = glm::dot(at, dir);
        const float nextCrossing = std::ceil((along + 0.5f) / 100.0f) * 100.0f;  // the next line of crossings ahead
        const float toCrossing = nextCrossing - along;
        if (_pending == ShownTurn::Left || _pending == ShownTurn::Right) {
            // Into the new street once near enough the crossing's centre for the turn's radius.
            const float start = _pending == ShownTurn::Right ? 7.5f : 8.0f;
            if (toCrossing < start && toCrossing > 0.0f) {
                const int turned = (_heading + (_pending == ShownTurn::Right ? 1 : 3)) % 4;
                _axis = nextCrossing * (dir.x + dir.y);  // the crossing's line is the new street's axis
                _heading = turned;
                _lastTurnLeft = _pending == ShownTurn::Left;
                _pending = ShownTurn::None;
                _turned = glm::vec2(p.x, p.z);
            }
        } else if (_pending == ShownTurn::Front && toCrossing > 90.0f) {
            _pending = ShownTurn::None;  // passed the crossing
        }
        // A slower car ahead in the lane is passed by the oncoming lane while that is clear and no
        // crossing is near, as a player in a hurry would; back in lane once it is well behind.
        if (!_overtaking && toCrossing > 40.0f && LaneTaken(at, 1, 0.0f, 30.0f) && !LaneTaken(at, -1, -5.0f, 130.0f))
            _overtaking = true;
        else if (_overtaking && (toCrossing < 25.0f || !LaneTaken(at, 1, -8.0f, 30.0f) || LaneTaken(at, -1, 0.0f, 45.0f)))
            _overtaking = false;
        // Steer at a point 12 m ahead on the lane, 2.5 m right of the street's axis.
        const glm::vec2 d = Dir(_heading), right{d.y, -d.x};
        glm::vec2 axisPoint = d.x != 0.0f ? glm::vec2(p.x, _axis) : glm::vec2(_axis, p.z);
        const glm::vec2 target = axisPoint + right * (_overtaking ? -2.5f : 2.5f) + d * 12.0f;
        const engine::Vector3 local = car.InverseTransformPoint({target.x, p.y, target.y});
        const float angle = glm::degrees(std::atan2(local.x, local.z));
        // The keys turn the wheel gradually: hold one until the wheel stands where this point wants
        // it (the wheel as the HUD shows it), then let go.
        CarController* controller = Game::Instance() ? Game::Instance()->GetCarController() : nullptr;
        const float wheel = controller ? controller->steerInput : 0.0f;
        const float wanted = std::clamp(angle / 35.0f, -1.0f, 1.0f);
        Key(engine::Key::RightArrow, wheel < wanted - 0.08f);
        Key(engine::Key::LeftArrow, wheel > wanted + 0.08f);
        // Speed: slower before a turn and through it, and a stop for any car in the path.
        const float kmh = controller ? controller->veloKmh : 0.0f;
        const bool turning = (_pending == ShownTurn::Left || _pending == ShownTurn::Right) && toCrossing < 26.0f;
        // Left turns cross the oncoming lane on a tighter arc, so they are taken slower.
        const bool left = _pending == ShownTurn::Left || (_lastTurnLeft && _turned && glm::distance(at, *_turned) < 15.0f);
        const float slow = left ? 28.0f : 36.0f;
        const float speed = std::fabs(angle) > 30.0f || turning ? slow : 95.0f;
        const bool blocked = CarInPath(car, kmh);
        Key(engine::Key::W, !blocked && kmh < speed);
        // The brake pedal reverses a standing car: a stopped car waits on the hand brake instead.
        Key(engine::Key::S, (blocked && kmh > 3.0f) || kmh > speed + 5.0f);
        Key(engine::Key::Space, blocked && kmh <= 3.0f);
    }
    /// Lets every key go.
    void Stop() {
        for (engine::Key k : {engine::Key::W, engine::Key::S, engine::Key::Space, engine::Key::LeftArrow, engine::Key::RightArrow}) Key(k, false);
    }

private:
    static glm::vec2 Dir(int heading) {
        static const glm::vec2 dirs[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        return dirs[heading];
    }
    static int Cardinal(const engine::Vector3& f) {
        if (std::fabs(f.x) > std::fabs(f.z)) return f.x > 0 ? 1 : 3;
        return f.z > 0 ? 0 : 2;
    }
    float Across(const engine::Vector3& p) const { return Dir(_heading).x != 0.0f ? p.z : p.x; }
    // Whether a car stands in one lane of this street (`side` 1 the driver's own, -1 the oncoming
    // one) between `from` and `to` metres ahead of `at` (negative: behind).
    bool LaneTaken(glm::vec2 at, int side, float from, float to) const {
        const glm::vec2 d = Dir(_heading), right{d.y, -d.x};
        const glm::vec2 onAxis = d.x != 0.0f ? glm::vec2(0.0f, _axis) : glm::vec2(_axis, 0.0f);
        for (AICarScript* other : engine::GameObject::FindObjectsOfType<AICarScript>()) {
            const engine::Vector3 o3 = other->transform()->position();
            const glm::vec2 o{o3.x, o3.z};
            const float ahead = glm::dot(o - at, d), lateral = glm::dot(o - onAxis, right) * static_cast<float>(side);
            if (ahead > from && ahead < to && lateral > 0.5f && lateral < 5.5f) return true;
        }
        return false;
    }
    static float Snap(float v) { return std::round(v / 100.0f) * 100.0f; }
public:
    // Any other car in the stretch the car needs to stop in (from `kmh`, plus 8 m) and within 3 m of
    // its own line: in its lane, oncoming across it, or crossing in front.
    static bool CarInPath(const engine::Transform& car, float kmh) {
        const float v = kmh / 3.6f;
        const float reach = 8.0f + v * v / (2.0f * 6.0f);
        for (AICarScript* other : engine::GameObject::FindObjectsOfType<AICarScript>()) {
            const engine::Vector3 local = car.InverseTransformPoint(other->transform()->position());
            if (local.z > 0.0f && local.z < reach && std::fabs(local.x) < 3.0f) return true;
        }
        return false;
    }

private:
    void Key(engine::Key key, bool down) {
        const bool held = _held.count(key) != 0;
        if (down && !held) {
            _road.KeyDown(key);
            _held.insert(key);
        } else if (!down && held) {
            _road.KeyUp(key);
            _held.erase(key);
        }
    }

    roadtest::ScriptRecorder& _road;
    std::set<engine::Key> _held;
    bool _started = false;
    int _heading = 0;
    float _axis = 0.0f;
    ShownTurn _pending = ShownTurn::None;
    std::optional<glm::vec2> _turned;  // where the last turn began
    bool _overtaking = false;
    bool _lastTurnLeft = false;
};

constexpr std::uint64_t kTrafficSeed = 20261229;

// From the level selector, a destination mission whose objective lies three blocks away round two
// corners: the driver turns only where the GPS panel's arrow says, and the mission is won in time.
TEST_F(MainRoad, GpsArrowsLeadADestinationMissionRoundTheCorners) {
    StartProgram(data.Path(), 1280, 720);
    LaunchToMenu();
    ASSERT_FALSE(HasFatalFailure());
    // A player who has won the first three destination missions.
    for (int n = 0; n < 3; ++n) MissionsData::UpdateMission(eMission::Arrive, n, eMissionState::completed, ePrize::gold, 12.0f);
    MissionsData::UpdateMission(eMission::Arrive, 3, eMissionState::available, ePrize::unranked, 0.0f);
    MissionsData::SaveFile(false);
    ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneMissions"; }, 600));
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Modes/BtnArrive"));
    ASSERT_TRUE(TapWhenReady([] {
        for (ItemMissionInfo* row : engine::GameObject::FindObjectsOfType<ItemMissionInfo>())
            if (row->actualNode == 3) return row->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    })) << "the fourth destination card cannot be tapped";
    // The city's traffic draws from the game's random source: the same draws from the tap on and
    // from the scene's start, so the drive meets the same cars on every run, whichever frame the
    // loading thread lets the scene begin in (the physics clock's phase still varies a little).
    engine::Random::Global().InitState(kTrafficSeed);
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
    engine::Random::Global().InitState(kTrafficSeed + 1);
    ThroughTheBriefing();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Catalogue()->MissionInfo.Number, 3);
    Mission* mission = CurrentMission();
    engine::GameObject* car = Game::Instance()->CarObject();
    ASSERT_NE(car, nullptr);
    // The guidance arrow floats over the car from the count-down's end.
    road->Frames(2);
    auto* look = engine::GameObject::FindObjectOfType<LookCheckpoint>();
    ASSERT_NE(look, nullptr) << "the in-game scene has no guidance arrow";
    EXPECT_TRUE(look->Active());
    ASSERT_TRUE(look->arrowRotAndPos);
    EXPECT_TRUE(look->arrowRotAndPos->gameObject()->activeInHierarchy());
    EXPECT_LT(glm::distance(look->transform()->position(), car->transform()->position() + engine::Vector3(0, look->height, 0)), 0.5f);
    GridDriver driver(*road);
    std::vector<ShownTurn> turns;
    const bool done = road->Until([&] {
        const ShownTurn shown = ReadGpsPanel();
        if (shown != ShownTurn::None && (turns.empty() || turns.back() != shown)) turns.push_back(shown);
        if (shown == ShownTurn::None && !turns.empty() && turns.back() != ShownTurn::None) turns.push_back(ShownTurn::None);
        driver.Drive(*car->transform());
        return mission->Finished();
    }, 60 * 60);
    driver.Stop();
    ASSERT_TRUE(done) << "the mission did not end; the car stands at " << car->transform()->position().x << ", "
                      << car->transform()->position().z;
    EXPECT_FALSE(mission->Lost()) << "the car stands at " << car->transform()->position().x << ", " << car->transform()->position().z
                                  << " with " << mission->Timer() << " of " << mission->MaxTimer() << " s left, damage "
                                  << Game::Instance()->CarCollidedFactor().value_or(-1.0f);
    // The arrows shown on the way: right into the northbound street, left at the next corner, left
    // into the destination's street at the finish corner.
    // (The corner the car starts in shows the way straight on before it is passed.)
    std::vector<ShownTurn> arrows;
    for (ShownTurn t : turns)
        if (t != ShownTurn::None && !(arrows.empty() && t == ShownTurn::Front)) arrows.push_back(t);
    EXPECT_EQ(arrows, (std::vector<ShownTurn>{ShownTurn::Right, ShownTurn::Left, ShownTurn::Left}));
    // The run's end stops the guidance arrow.
    road->Frames(2);
    EXPECT_FALSE(look->Active());
    EXPECT_FALSE(look->arrowRotAndPos->gameObject()->activeInHierarchy());
}

#ifdef CITYDRIVE_BINARY
// The program itself in a window, replaying the road this test plays headless at the window's size.
TEST_F(MainRoad, TheProgramInAWindowPlaysTheSameRoadFromAScript) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed run: " << xvfb.Error();
    StartProgram(data.Path() / "recorded", kWindowWidth, kWindowHeight);
    const float coins = PlayTheMainRoad();
    ASSERT_FALSE(HasFailure()) << "the road does not play headless, so there is nothing to replay";
    // Kept beside the test for a person to read or replay.
    const std::filesystem::path script = std::filesystem::path(CITYDRIVE_BINARY_DIR) / "main-road.txt";
    std::ofstream(script) << road->Script(60);
    const int frames = road->FrameCount();
    road.reset();
    world.reset();

    const std::filesystem::path played = data.Path() / "played";
    const std::filesystem::path log = std::filesystem::path(CITYDRIVE_BINARY_DIR) / "main-road-window.log";
    const int status = apptest::RunProgram({CITYDRIVE_BINARY, "--window-size", fmt::format("{}x{}", kWindowWidth, kWindowHeight),
                                   "--data-dir", played.string(), "--input-script", script.string(), "--frames",
                                   std::to_string(frames + 60 * 60)},
                                  {}, 900, log);
    ASSERT_EQ(status, 0) << "the script: " << script << "\n" << Tail(log);
    ExpectStored(played, coins);
}

// The in-game scene drawn while the car drives after the count-down: the program replays the road up
// to two seconds into the first drive and takes its picture there.
TEST_F(MainRoad, ThePictureOfTheRunningMission) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed run: " << xvfb.Error();
    StartProgram(data.Path() / "recorded", 1280, 720);
    LaunchToMenu();
    ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Modes/BtnArrive"));
    ASSERT_TRUE(TapWhenReady([] {
        std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
        return rows.empty() ? nullptr : rows.front()->gameObject();
    }));
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
    ThroughTheBriefing();
    road->Frames(30);
    auto* pedals = engine::GameObject::FindObjectOfType<IngameMovementController>();
    ASSERT_NE(pedals, nullptr);
    const std::optional<glm::vec2> throttle = TapPoint(pedals->_throttleButton->gameObject());
    ASSERT_TRUE(throttle);
    road->TouchDown(*throttle);  // held to the end: the script leaves the finger on the pedal
    road->Frames(120);
    ASSERT_GT(Game::Instance()->GetCarController()->veloKmh, 20.0f);
    const std::filesystem::path script = std::filesystem::path(CITYDRIVE_BINARY_DIR) / "main-road-picture.txt";
    std::ofstream(script) << road->Script(-1);
    const int frames = road->FrameCount();
    road.reset();
    world.reset();

    // Where the picture is kept for a person to look at.
    const std::filesystem::path shot = std::filesystem::path(CITYDRIVE_BINARY_DIR) / "main-road-driving.png";
    std::filesystem::remove(shot);
    const std::filesystem::path log = std::filesystem::path(CITYDRIVE_BINARY_DIR) / "main-road-picture.log";
    const int status = apptest::RunProgram({CITYDRIVE_BINARY, "--data-dir", (data.Path() / "played").string(), "--input-script",
                                   script.string(), "--screenshot", shot.string(), "--frames", std::to_string(frames)},
                                  {}, 600, log);
    ASSERT_EQ(status, 0) << Tail(log);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* img = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 1280);
    EXPECT_EQ(img->h, 720);
    // A drawn city and HUD, not a blank or one-colour window: many colours across the picture.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < img->h; y += 8) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(img->pixels) + y * img->pitch);
        for (int x = 0; x < img->w; x += 8) colours.insert(row[x] >> 4 & 0x0f0f0f0fu);
    }
    SDL_FreeSurface(img);
    EXPECT_GT(colours.size(), 40u) << "the picture " << shot << " looks empty";
}
#endif

}  // namespace
