// Park and truck missions end to end on the real scenes and assets, played through the input layer
// as a player plays them: taps at the widgets' centres from the launcher to the level selector's
// park mode, its first card and PLAY, the briefing's GO; then an autopilot drives through the
// checkpoints into the slot with a finger on the HUD's wheel and one on its pedals, and selects "P"
// through the car's input record (the automatic gearbox has no lever on the screen). The result
// screen shows the medal and the coins, which are credited once.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/CheckPointController.h"
#include "missions/GuiGameIsOver.h"
#include "missions/ItemMissionInfo.h"
#include "missions/MissionPark.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/ParkCameraCollider.h"
#include "missions/ParkZone.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/ProgramWorld.h"
#include "tests/app/main_road/ScriptRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiTutorial.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"

namespace {

constexpr int kSettle = 20;

std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }
float Silver() { return MyStore::Instance() ? MyStore::Instance()->SilverBalance() : -1.0f; }
MissionPark* CurrentMission() { return engine::GameObject::FindObjectOfType<MissionPark>(); }

std::optional<glm::vec2> TapPoint(const engine::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    if (const auto* button = object->GetComponent<engine::Button>(); button != nullptr && !button->IsInteractable())
        return std::nullopt;
    std::optional<glm::vec2> centre = testsupport::ScreenCentre(*object);
    if (!centre) return std::nullopt;
    const engine::GameObject* front = testsupport::FrontMostAt(*centre);
    for (const engine::Transform* t = front ? front->transform() : nullptr; t != nullptr; t = t->parent())
        if (t == object->transform()) return centre;
    return std::nullopt;
}

// A point of the drive in the ground plane (x, z) and the speed to hold there (m/s).
struct Waypoint {
    glm::vec2 at;
    float speed;
};

glm::vec2 Flat(const engine::Vector3& v) { return {v.x, v.z}; }
glm::vec2 Right(glm::vec2 forward) { return {forward.y, -forward.x}; }

class ParkMission : public ::testing::Test {
protected:
    ~ParkMission() override {
        road.reset();
        apptest::StopProgramWorld(world);
    }

    void StartProgram() {
        world = apptest::StartProgramWorld(data.Path(), 1280, 720);
        ASSERT_TRUE(world);
        road = std::make_unique<roadtest::ScriptRecorder>(*world, 1280, 720);
    }

    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        std::optional<glm::vec2> last;
        int steady = 0;
        const bool ready = road->Until([&] {
            const std::optional<glm::vec2> at = TapPoint(object());
            steady = at && last && glm::length(*at - *last) < 0.5f ? steady + 1 : 0;
            last = at;
            return steady >= kSettle;
        }, maxFrames);
        if (ready) road->Tap(*last);
        return ready;
    }
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 20) {
        return TapWhenReady([path] { return engine::GameObject::Find(path); }, maxFrames);
    }

    /// Launcher, menu, Play, the mode's button, its first card, PLAY: the in-game scene.
    void ToTheMission(const std::string& modeButton) {
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                                60 * 90));
        // A fresh install meets the first-run tutorial; the player skips it with the back key.
        ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() != nullptr; }, 60 * 5))
            << "no first-run tutorial on a fresh install";
        road->Frames(kSettle);
        road->KeyDown(engine::Key::Escape);
        road->Frame();
        road->KeyUp(engine::Key::Escape);
        ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiTutorial>() == nullptr; }, 30))
            << "the back key did not skip the tutorial";
        road->Frames(10);
        ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
        ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneMissions"; }, 600));
        ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Modes/" + modeButton)) << modeButton << " cannot be tapped";
        ASSERT_TRUE(TapWhenReady([] {
            std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
            return rows.empty() ? nullptr : rows.front()->gameObject();
        })) << "no level card can be tapped";
        ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY cannot be tapped";
        ASSERT_TRUE(road->Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
    }

    /// The control layout's OK and the briefing's GO, then the count-down starts the run.
    void ThroughTheBriefing() {
        bool briefed = false;
        bool wheelChosen = false;
        const bool started = road->Until([&] {
            MissionPark* mission = CurrentMission();
            if (mission != nullptr && mission->Initated()) return true;
            // The first run asks for the controls: the steering wheel, as the autopilot turns it.
            if (!wheelChosen && TapPoint(engine::GameObject::Find("GuiControlSelection/Panel/WheelLeft"))) {
                wheelChosen = TapWhenReady("GuiControlSelection/Panel/WheelLeft", 60);
                return false;
            }
            for (const char* path : {"GuiControlSelection/Panel/Ok", "GuiTutorialMission/Panel/BtnGo"}) {
                if (TapPoint(engine::GameObject::Find(path))) {
                    if (std::string(path).find("BtnGo") != std::string::npos) {
                        // The briefing names the first mission before it is left.
                        const engine::GameObject* number = engine::GameObject::Find("GuiTutorialMission/Panel/MissionNumber");
                        briefed = number && number->GetComponent<engine::Text>()->text == "MISSION 1";
                    }
                    TapWhenReady(path, 60);
                    break;
                }
            }
            return false;
        }, 60 * 60);
        ASSERT_TRUE(started) << "no mission started (briefing or count-down stuck)";
        EXPECT_TRUE(briefed) << "the briefing did not name mission 1";
    }

    /// The drive's waypoints: along the right-hand lane through every checkpoint and round each
    /// crossing, then beside the parked cars, and the S into the slot.
    std::vector<Waypoint> Route(MissionPark& mission) {
        std::vector<Waypoint> route;
        const auto& checkpoints = mission.Checkpoints();
        // A checkpoint turns to face the camera, so the way the car arrives comes from the stops:
        // the street from the one before (the last leg of a turn runs along the second axis).
        auto arriving = [](glm::vec2 from, glm::vec2 to) {
            const glm::vec2 d = to - from;
            if (std::fabs(d.y) > 1.0f) return glm::vec2(0.0f, d.y > 0 ? 1.0f : -1.0f);
            return glm::vec2(d.x > 0 ? 1.0f : -1.0f, 0.0f);
        };
        std::vector<glm::vec2> stops{Flat(mission.PlayerSpawnPoint()->position())};
        for (const auto& c : checkpoints) stops.push_back(Flat(c->transform()->position()));
        stops.push_back(Flat(mission.ChosenParkZone()->transform()->position()));
        for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            const glm::vec2 f = arriving(stops[i], stops[i + 1]);
            const glm::vec2 at = stops[i + 1] + Right(f) * 2.5f;
            route.push_back({at, 11.0f});
            // The crossing 30 m on: round it toward the next stop's street.
            const glm::vec2 crossing = stops[i + 1] + f * 30.0f;
            const glm::vec2 next = i + 2 < stops.size() ? arriving(crossing, stops[i + 2]) : f;
            if (glm::dot(next, f) < 0.5f) {
                route.push_back({crossing - f * 9.0f + Right(f) * 2.5f, 5.0f});
                route.push_back({crossing + next * 9.0f + Right(next) * 2.5f, 5.0f});
            } else {
                route.push_back({crossing + Right(f) * 2.5f, 9.0f});
            }
        }
        const ParkZone* slot = mission.ChosenParkZone();
        const glm::vec2 f = glm::normalize(Flat(slot->transform()->forward()));
        const glm::vec2 s = Flat(slot->transform()->position());
        const float across = 5.95f;  // the slot's distance from the street's axis
        const glm::vec2 axis = s - Right(f) * across;
        // Along the lane's kerb side past the parked car behind, then in.
        route.push_back({axis + Right(f) * 3.2f - f * 16.0f, 4.0f});
        route.push_back({axis + Right(f) * 3.9f - f * 6.5f, 2.5f});
        route.push_back({axis + Right(f) * 4.3f - f * 2.6f, 1.5f});
        route.push_back({s + f * 0.3f, 1.0f});
        return route;
    }

    /// The wheel's angle (degrees, positive to the left) that steers `left` (-1 full right .. 1 full
    /// left): its gain rises from 0.6 at the centre to 1 at its limit of 180 degrees.
    static float WheelDegrees(float left) {
        const float s = std::clamp(left, -1.0f, 1.0f);
        const float x = (-0.6f + std::sqrt(0.36f + 1.6f * std::fabs(s))) / 0.8f;
        return (s < 0 ? -1.0f : 1.0f) * x * 180.0f;
    }
    /// Moves finger 1, held on the wheel, toward the angle that steers `left`.
    void SteerTo(float left) {
        _wheelDegrees += std::clamp(WheelDegrees(left) - _wheelDegrees, -20.0f, 20.0f);
        road->Move(WheelPoint(_wheelDegrees), 1);
    }
    glm::vec2 WheelPoint(float degrees) const {
        const float a = glm::radians(90.0f + degrees);
        return _wheelCentre + _wheelRadius * glm::vec2(std::cos(a), std::sin(a));
    }

    enum class Pedal { None, Throttle, Brake };
    void Press(Pedal pedal) {
        if (pedal == _pedal) {
            road->Frame();
            return;
        }
        if (_pedal != Pedal::None) {
            road->TouchUp(_pedal == Pedal::Throttle ? _throttle : _brake);
            _pedal = Pedal::None;
            return;
        }
        road->TouchDown(pedal == Pedal::Throttle ? _throttle : _brake);
        _pedal = pedal;
    }

    /// The autopilot: pure pursuit along the route, the pedals holding each stretch's speed; in the
    /// slot it stops and selects "P". True when the mission ended won.
    bool DriveIntoTheSlot(MissionPark& mission, const std::function<bool()>& stopEarly = {}) {
        auto* pedals = engine::GameObject::FindObjectOfType<IngameMovementController>();
        auto* steering = engine::GameObject::FindObjectOfType<IngameDirectionController>();
        if (!pedals || !steering || !steering->_steerWheel) return false;
        _throttle = *TapPoint(pedals->_throttleButton->gameObject());
        _brake = *TapPoint(pedals->_brakeButton->gameObject());
        const std::optional<engine::UiRect> wheel = testsupport::ScreenRect(*steering->_steerWheel->gameObject());
        if (!wheel) return false;
        _wheelCentre = wheel->center();
        _wheelRadius = wheel->height * 0.35f;
        road->TouchDown(WheelPoint(0), 1);
        _wheelDegrees = 0;

        CarController* car = Game::Instance()->GetCarController();
        const std::vector<Waypoint> route = Route(mission);
        std::size_t next = 0;
        for (int frame = 0; frame < 60 * 240 && !mission.Finished(); ++frame) {
            if (stopEarly && stopEarly()) return true;
            const glm::vec2 at = Flat(car->transform()->position());
            const glm::vec2 heading = glm::normalize(Flat(car->transform()->forward()));
            const bool last = next + 1 == route.size();
            while (!last && glm::length(route[next].at - at) < 4.0f) ++next;
            const Waypoint& goal = route[std::min(next, route.size() - 1)];
            const bool lastNow = next + 1 >= route.size();
            const glm::vec2 to = goal.at - at;
            const float distance = glm::length(to);
            // Along-track distance to the slot's centre: stop on it.
            const float along = glm::dot(to, heading);
            const float angle = std::atan2(heading.x * to.y - heading.y * to.x, glm::dot(heading, to));
            float left = std::clamp(angle * 2.0f, -1.0f, 1.0f);
            if (lastNow && distance < 1.5f) left = 0.0f;
            const float speed = car->velo;
            const float target = lastNow ? std::clamp(along * 0.6f, 0.0f, goal.speed) : goal.speed;
            if (lastNow && along < 0.4f) {
                // In the slot: stand still, then park.
                if (std::fabs(speed) > 0.3f) {
                    Press(Pedal::Brake);
                } else {
                    if (_pedal != Pedal::None) {
                        Press(_pedal == Pedal::Throttle ? Pedal::Throttle : Pedal::Brake);  // keeps it
                        Press(Pedal::None);
                    }
                    if (CarControls* controls = car->Controls().get()) controls->gearInput = "P";
                    road->Frame();
                }
                continue;
            }
            if (std::fabs(WheelDegrees(left) - _wheelDegrees) > 4.0f) {
                SteerTo(left);
                continue;
            }
            if (speed < target - 0.3f)
                Press(Pedal::Throttle);
            else if (speed > target + 1.5f)
                Press(Pedal::Brake);
            else
                Press(Pedal::None);
        }
        return mission.Finished() && !mission.Lost();
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<roadtest::ScriptRecorder> road;

private:
    glm::vec2 _throttle{0}, _brake{0}, _wheelCentre{0};
    float _wheelRadius = 0, _wheelDegrees = 0;
    Pedal _pedal = Pedal::None;
};

}  // namespace

TEST_F(ParkMission, FromTheLauncherIntoAParkSlot) {
    StartProgram();
    ToTheMission("BtnPark");
    if (HasFatalFailure()) return;
    ThroughTheBriefing();
    if (HasFatalFailure()) return;
    MissionPark* mission = CurrentMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->ChosenParkZone(), nullptr);
    const float before = Silver();
    ASSERT_TRUE(DriveIntoTheSlot(*mission)) << "the car did not park; it stands at "
                                            << Game::Instance()->GetCarController()->transform()->position().x << ", "
                                            << Game::Instance()->GetCarController()->transform()->position().z;
    EXPECT_NE(mission->Prize(), ePrize::unranked);
    ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiGameIsOver>() != nullptr; }, 60 * 20));
    GuiGameIsOver* result = engine::GameObject::FindObjectOfType<GuiGameIsOver>();
    ASSERT_TRUE(road->Until([&] { return result->AnimState() == GuiGameIsOver::StateAnim::Finished; }, 60 * 10));
    const float paid = Silver() - before;
    EXPECT_GT(paid, 0.0f);
    EXPECT_EQ(static_cast<float>(result->TotalScoreAmount()), paid) << "the result shows the coins credited";
    road->Frames(120);
    EXPECT_EQ(Silver() - before, paid) << "credited once";
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Park, 0)->State, eMissionState::completed);
}

#ifdef CITYDRIVE_BINARY
// The parking view drawn by the program in a window: the road to the slot played headless here and
// replayed by the program from its script, which takes the picture as the car rolls into the slot, in
// English and in Arabic.
TEST_F(ParkMission, ThePictureOfTheParkingView) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed run: " << xvfb.Error();
    StartProgram();
    ToTheMission("BtnPark");
    if (HasFatalFailure()) return;
    ThroughTheBriefing();
    if (HasFatalFailure()) return;
    MissionPark* mission = CurrentMission();
    ASSERT_NE(mission, nullptr);
    ParkZone* slot = mission->ChosenParkZone();
    ASSERT_NE(slot, nullptr);
    auto inView = [&] {
        const auto* view = slot->GetComponentInChildren<ParkCameraCollider>();
        const engine::Vector3 car = Game::Instance()->GetCarController()->transform()->position();
        const engine::Vector3 at = slot->transform()->position();
        return view && view->Parking() && std::hypot(car.x - at.x, car.z - at.z) < 4.0f;
    };
    ASSERT_TRUE(DriveIntoTheSlot(*mission, inView));
    ASSERT_TRUE(inView()) << "the car never came into the parking view";
    const engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->grayscale()) << "the parking view's picture is grey";
    const std::filesystem::path dir(CITYDRIVE_BINARY_DIR);
    const std::filesystem::path script = dir / "park-view.txt";
    std::ofstream(script) << road->Script(-1);
    const int frames = road->FrameCount();
    road.reset();
    world.reset();
    for (const char* language : {"en_US.UTF-8", "ar_SA.UTF-8"}) {
        SCOPED_TRACE(language);
        const std::string tag = std::string(language).substr(0, 2);
        const std::filesystem::path shot = dir / ("park-view-" + tag + ".png");
        std::filesystem::remove(shot);
        const std::filesystem::path log = dir / ("park-view-" + tag + ".log");
        const int status = apptest::RunProgram({CITYDRIVE_BINARY, "--data-dir", (data.Path() / ("played-" + tag)).string(),
                                       "--input-script", script.string(), "--screenshot", shot.string(), "--frames",
                                       std::to_string(frames)},
                                      {std::string("LANG=") + language, std::string("LC_ALL=") + language}, 600, log);
        ASSERT_EQ(status, 0) << "see " << log;
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 1280);
        SDL_FreeSurface(png);
    }
}
#endif
