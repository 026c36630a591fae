// The free-ride ways into a mission: the numbered access points and their popup, the event access
// points and theirs, over the packaged catalogue, templates and popups.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/AccessMissionAnimation.h"
#include "missions/AccessMissionEvent.h"
#include "missions/AccessMissionIngame.h"
#include "missions/GuiAccessMissionFreeride.h"
#include "missions/MissionsAccessController.h"
#include "missions/MissionsAccessPoint.h"
#include "missions/MissionsFreeRideManager.h"
#include "platform/KvAds.h"
#include "tests/missions/MissionScreensFixture.h"
#include "vehicle/CarController.h"

namespace {

// Sets up free ride with the packaged prefabs. Each test creates a prefab, runs some frames, puts
// the player's car on a point or calls a component directly, then reads the popup's texts or
// `game.ways`, where the mission starts that were asked for are recorded.
class AccessPoints : public MissionScreensFixture {
protected:
    AccessPoints() { InstallGame(); }

    /// The player's car: a box body tagged "Car" at `at`.
    CarController* Car(engine::Vector3 at, bool truck = false, bool electric = false) {
        engine::GameObject* car = engine::GameObject::Create("Player");
        car->SetTag("Car");
        car->transform()->SetPosition(at);
        // Kinematic, so the car stays where a test puts it and moves when a test sets its
        // position; no ground is created here to hold it up.
        car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        car->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 4});
        auto* controller = car->AddComponent<CarController>();
        controller->_isTruck = truck;
        controller->_electricEngine = electric;
        // Tests that ignore the returned controller still reach the car through `game.car`, for
        // example to drive it off a point and back on.
        game.car = car;
        return controller;
    }
    /// Desktop adverts: available, and a video answers "watched" after `seconds`.
    KvAds* Adverts(float seconds = 0.1f) {
        KvAdsSetup setup;
        setup.adverts.mode = AdvertSimulation::Mode::ShowFor;
        setup.adverts.showSeconds = seconds;
        // The setup is handed over as the component is created, so the simulated mode and duration
        // hold from its first frame. With the default 0.1 seconds, a wait of 30 steps is more than
        // long enough for the video to end.
        return engine::GameObject::Create("KvAds")->AddComponent<KvAds>(setup);
    }
    engine::GameObject* Instantiate(const std::string& path) {
        engine::GameObject* object = engine::Template::Instantiate(engine::TemplateRef{path});
        // An expectation rather than an assertion, because gtest's ASSERT macros return without a
        // value and can't be used in a function that returns a pointer.
        EXPECT_NE(object, nullptr) << path;
        // Runs the new object's first frame, where points choose their mission and switch
        // themselves on or off. Whatever that choice depends on (mission mode, states, adverts)
        // has to be set before this helper is called.
        Step();
        return object;
    }
    MissionsAccessPoint* Point(engine::GameObject* controller, eMission mode) {
        // Inactive children are searched too, because several tests look up a point precisely to
        // see that it's switched off. The result is null when the prefab has no point for the
        // mode.
        for (auto* p : controller->GetComponentsInChildren<MissionsAccessPoint>(true))
            if (p->getMissionType() == mode) return p;
        return nullptr;
    }
    static void Complete(eMission mode, int count) {
        // Completes missions 0 to count - 1, so a count of 3 covers 0, 1 and 2, and a count of 0
        // writes nothing.
        for (int n = 0; n < count; ++n) MissionsData::UpdateMission(mode, n, eMissionState::completed, ePrize::gold, 10.0f);
    }
};

TEST_F(AccessPoints, OfferTheFirstAvailableMissionOrARememberedRandomOne) {
    struct Case {
        int completed;
        int offered;  // -1: any of the mode's missions
    } cases[] = {{0, 0}, {3, 3}, {10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        // Cached states and saved preferences are both dropped before loading, otherwise the
        // missions completed in one case, or its remembered random number, would carry over into
        // the next.
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
        missions->LoadStates();
        Complete(eMission::Arrive, c.completed);
        // Opens the mission after the last completed one: 3 completed makes mission 3 available.
        // With 10 completed, 10 % 10 is 0, so mission 0 is written again as completed and no
        // available mission is left, which forces the random choice.
        if (c.completed > 0) MissionsData::UpdateMission(eMission::Arrive, c.completed % 10, c.completed == 10 ? eMissionState::completed : eMissionState::available, ePrize::unranked, 0);
        engine::GameObject* access = Instantiate("prefabs/MissionsAccess.json");
        MissionsAccessPoint* point = Point(access, eMission::Arrive);
        ASSERT_NE(point, nullptr);
        if (c.offered >= 0) {
            EXPECT_EQ(point->MissionNumber(), c.offered);
        } else {
            EXPECT_GE(point->MissionNumber(), 0);
            EXPECT_LT(point->MissionNumber(), 10);
            // The random number has to be remembered: asking the configuration again must give the
            // mission the point already shows, or the point and the started mission could differ.
            EXPECT_EQ(Configuration::Instance().getRandomMissionNumber(eMission::Arrive), point->MissionNumber());
        }
        const engine::Vector3 start = missions->GetMissionStartPosition(eMission::Arrive, point->MissionNumber());
        EXPECT_NEAR(point->transform()->position().y, start.y + 0.5f, 1e-4f);
        EXPECT_NEAR(point->transform()->position().x, start.x, 1e-4f);
        EXPECT_TRUE(point->gameObject()->activeSelf());
        // Removed at once so that the next case starts with a single set of access points.
        engine::Object::DestroyImmediate(access);
    }
}

TEST_F(AccessPoints, NumberedPointsAreOffOutsideFreeRideAndWithoutAMissionToOffer) {
    missions->MissionInfo = {eMission::Park, 0};
    engine::GameObject* access = Instantiate("prefabs/MissionsAccess.json");
    // Without the `true`, switched-off points would be left out of the list and the loop could
    // pass without checking anything.
    for (auto* p : access->GetComponentsInChildren<MissionsAccessPoint>(true))
        EXPECT_FALSE(p->gameObject()->activeSelf()) << static_cast<int>(p->getMissionType());
    engine::Object::DestroyImmediate(access);

    // A catalogue whose race templates are missing: those modes have no start to stand at.
    nlohmann::json document = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/missions/MissionScriptable.json"));
    // Only the parsed copy is changed; the catalogue on disk stays as it is. The other modes keep
    // their paths, so the checks below also show that a missing template switches off its own
    // mode's point and no other.
    for (const char* mode : {"Race", "DragRace"}) document["paths"][mode] = "missions/missing/";
    missions = MissionScriptable::FromJson(document);
    ASSERT_NE(missions, nullptr);
    missions->LoadStates();
    missions->MissionInfo = {eMission::Freeride, 0};
    access = Instantiate("prefabs/MissionsAccess.json");
    for (eMission mode : {eMission::Race, eMission::DragRace}) EXPECT_FALSE(Point(access, mode)->gameObject()->activeSelf());
    for (eMission mode : {eMission::Park, eMission::Checkpoint, eMission::Arrive, eMission::Truck})
        EXPECT_TRUE(Point(access, mode)->gameObject()->activeSelf());
    auto* controller = access->GetComponent<MissionsAccessController>();
    EXPECT_EQ(controller->getMissionAccesPosition(eMission::Arrive), Point(access, eMission::Arrive)->transform());
    // A mode without a point answers null, so callers have to check before using the position.
    EXPECT_EQ(controller->getMissionAccesPosition(eMission::Extreme), nullptr);
}

TEST_F(AccessPoints, RefusalTable) {
    // An empty key means the vehicle is accepted. Read by mode: a truck is refused in park,
    // checkpoint, arrive and race, truck missions refuse anything else, drag races refuse an
    // electric engine but take a truck, and free ride takes a truck with an electric engine.
    struct Case {
        eMission mode;
        bool truck, electric;
        const char* key;
    } cases[] = {
        {eMission::Park, true, false, "txt_for_this_mode_car"},  {eMission::Park, false, false, ""},
        {eMission::Checkpoint, true, false, "txt_for_this_mode_car"}, {eMission::Arrive, true, false, "txt_for_this_mode_car"},
        {eMission::Race, true, false, "txt_for_this_mode_car"},  {eMission::Truck, false, false, "txt_for_this_mode"},
        {eMission::Truck, true, false, ""},                       {eMission::DragRace, false, true, "txt_for_this_mode_drag"},
        {eMission::DragRace, true, false, ""},                    {eMission::Freeride, true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessMissionIngame::RefusalKey(c.mode, c.truck, c.electric), c.key) << static_cast<int>(c.mode);
}

TEST_F(AccessPoints, DrivingInOpensThePopupWhoseStartButtonIsReplacedNotAdded) {
    engine::GameObject* popupObject = Instantiate("ui/AccessMissionIngame.json");
    engine::GameObject* access = Instantiate("prefabs/MissionsAccess.json");
    auto* popup = popupObject->GetComponent<AccessMissionIngame>();
    EXPECT_EQ(access->GetComponent<MissionsAccessController>()->Popup(), popup);
    MissionsAccessPoint* park = Point(access, eMission::Park);
    MissionsAccessPoint* arrive = Point(access, eMission::Arrive);
    // The first missions of several modes start at one crossing: only the park point stays there.
    for (auto* p : access->GetComponentsInChildren<MissionsAccessPoint>())
        if (p != park) p->gameObject()->SetActive(false);

    // A truck at a park point is refused and gets no start button.
    CarController* truck = Car(park->transform()->position(), true);
    Step(3);
    EXPECT_TRUE(Shown(popupObject, "NotAllowed"));
    EXPECT_FALSE(Shown(popupObject, "Access"));
    EXPECT_EQ(TextAt(popupObject, "NotAllowed/Text"), Configuration::GetLanguageValue("txt_for_this_mode_car"));
    // The truck has to be gone before the ordinary car arrives, or two objects tagged "Car" would
    // stand in the same point.
    engine::Object::DestroyImmediate(truck->gameObject());
    Step(3);

    // An ordinary car through two points: the second point's start is the only one.
    CarController* car = Car(park->transform()->position());
    Step(3);
    EXPECT_TRUE(Shown(popupObject, "Access"));
    EXPECT_EQ(TextAt(popupObject, "Access/MissionName"), Configuration::GetLanguageValue("lbl_park_missions"));
    // Offers the second mission directly, since the arrive point was switched off above, while the
    // popup still shows the park mission.
    popup->SetMissionAccess(eMission::Arrive, arrive->MissionNumber());
    auto* start = Child(popupObject, "Access/BtnStart")->GetComponent<engine::Button>();
    // A second listener here would make one press start both missions; the single entry in
    // `game.ways` below confirms the same from the other side.
    EXPECT_EQ(start->onClick.GetRuntimeEventCount(), 1);
    EXPECT_EQ(TextAt(popupObject, "Access/BtnStart/Label"), "Start");
    Press(popupObject, "Access/BtnStart");
    ASSERT_EQ(game.ways.size(), 1u);
    // The 3 is the numeric value of `eMission::Arrive`, followed by the mission number the point
    // offers.
    EXPECT_EQ(game.ways[0], "initMissionFromFreeride 3 " + std::to_string(arrive->MissionNumber()));

    // Leaving the point, or a run set up, hides the popup.
    car->transform()->SetPosition({500, 0, 500});
    Step(3);
    EXPECT_FALSE(Shown(popupObject, "Access"));
    // Shows the popup again without a car, so that the broadcast has something to hide.
    popup->SetMissionAccess(eMission::Park, 0);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    EXPECT_FALSE(Shown(popupObject, "Access"));
}

TEST_F(AccessPoints, EventPointsOnlyInFreeRideWithAVideoAndOneSetKeptAcrossReloads) {
    // No video ready: nothing is placed.
    engine::GameObject* first = Instantiate("prefabs/MissionsFreeRideManager.json");
    ASSERT_EQ(MissionsFreeRideManager::Instance(), first->GetComponent<MissionsFreeRideManager>());
    EXPECT_TRUE(MissionsFreeRideManager::Instance()->AccessEvents().empty());
    engine::Object::DestroyImmediate(first);
    // Destroying the manager must clear the shared instance, because a manager that finds another
    // one in place removes itself, and the ones created below would not stay.
    ASSERT_EQ(MissionsFreeRideManager::Instance(), nullptr);

    // A run in a mission places nothing either.
    Adverts();
    // Adverts are available from here on, so the mission mode alone accounts for the empty list.
    missions->MissionInfo = {eMission::Park, 0};
    first = Instantiate("prefabs/MissionsFreeRideManager.json");
    EXPECT_TRUE(MissionsFreeRideManager::Instance()->AccessEvents().empty());
    engine::Object::DestroyImmediate(first);

    missions->MissionInfo = {eMission::Freeride, 0};
    first = Instantiate("prefabs/MissionsFreeRideManager.json");
    MissionsFreeRideManager* manager = MissionsFreeRideManager::Instance();
    const std::size_t drawn = static_cast<std::size_t>(missions->MaxMissionsFreerideActives());
    // Guards the loop below, which would check nothing if no points were drawn.
    ASSERT_GT(drawn, 0u);
    ASSERT_EQ(manager->AccessEvents().size(), drawn);
    for (std::size_t i = 0; i < drawn; ++i) {
        const auto* access = manager->AccessEvents()[i]->GetComponent<AccessMissionEvent>();
        ASSERT_NE(access, nullptr);
        const auto mission = missions->LoadBundleMission(access->Mode(), access->getMissionNumber());
        ASSERT_NE(mission, nullptr);
        // Both lists share one index: position i belongs to event point i. Event points stand 1.0
        // above the mission's start, where the numbered points stand 0.5 above it.
        const engine::Vector3 at = manager->getAccessPositions()[i];
        EXPECT_NEAR(at.x, mission->StartPosition().x, 1e-4f);
        EXPECT_NEAR(at.y, mission->StartPosition().y + 1.0f, 1e-4f);
        EXPECT_EQ(manager->AccessEvents()[i]->transform()->parent(), manager->transform());
    }

    // The in-game scene again: the copy it holds goes, the first manager and its points stay.
    // Held by a handle from the start: the copy destroys itself in its first frame.
    const engine::Ref<engine::GameObject> copy(engine::Template::Instantiate(engine::TemplateRef{"prefabs/MissionsFreeRideManager.json"}));
    ASSERT_TRUE(copy);
    Step(2);
    EXPECT_EQ(MissionsFreeRideManager::Instance(), manager);
    EXPECT_FALSE(copy) << "the second manager removed itself";
    // Placing again replaces the set.
    manager->activeMissionsAccessPoints();
    manager->activeMissionsAccessPoints();
    Step();
    // Counts the manager's children rather than its list, since points left over from an earlier
    // placing would still hang under it after dropping out of the list. The step before gives the
    // replaced points time to go.
    EXPECT_EQ(manager->GetComponentsInChildren<AccessMissionEvent>(true).size(), drawn);

    // Hidden during a mission, back in free ride.
    missions->MissionInfo = {eMission::Bills, 0};
    // The points are switched off rather than destroyed, so the same set returns once the mode is
    // free ride again. The mode has to be changed before the call, which reads it.
    manager->reactiveMissionsAccess();
    for (engine::GameObject* point : manager->AccessEvents()) EXPECT_FALSE(point->activeSelf());
    missions->MissionInfo = {eMission::Freeride, 0};
    manager->reactiveMissionsAccess();
    for (engine::GameObject* point : manager->AccessEvents()) EXPECT_TRUE(point->activeSelf());
}

TEST_F(AccessPoints, EventPopupStartsOnlyAfterItsOwnWatchedVideo) {
    // Adverts come before the manager, which places no event points without a video to offer.
    KvAds* ads = Adverts(0.1f);
    engine::GameObject* managerObject = Instantiate("prefabs/MissionsFreeRideManager.json");
    MissionsFreeRideManager* manager = managerObject->GetComponent<MissionsFreeRideManager>();
    ASSERT_FALSE(manager->AccessEvents().empty());
    engine::GameObject* popupObject = Instantiate("ui/GuiAccessMissionFreeride.json");
    auto* popup = popupObject->GetComponent<GuiAccessMissionFreeride>();
    engine::GameObject* point = manager->AccessEvents().front();
    const auto* access = point->GetComponent<AccessMissionEvent>();

    Car(point->transform()->position());
    Step(3);
    ASSERT_TRUE(popup->Shown());
    EXPECT_TRUE(Shown(popupObject, "Root/Box/BtnPlayVideo"));
    EXPECT_FALSE(TextAt(popupObject, "Root/Box/Title").empty());

    // Another screen's video answers: nothing starts.
    ads->ShowRewardedAd("SomeoneElse");
    // Well past the 0.1 second video, so its answer has arrived and the popup, still open, has
    // ignored it.
    Step(30);
    EXPECT_TRUE(game.ways.empty());

    Press(popupObject, "Root/Box/BtnPlayVideo");
    // The game stands still while the video plays. The video still ends within the next 30 steps,
    // so its clock doesn't depend on the time scale, which must be back at 1 afterwards.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(game.ways.size(), 1u);
    EXPECT_EQ(game.ways[0], "initMissionFromFreeride " + std::to_string(static_cast<int>(access->Mode())) + " " +
                                std::to_string(access->getMissionNumber()));

    // The popup goes with its scene; the points it bound stay and must not call it.
    engine::Object::DestroyImmediate(popupObject);
    // Leaving and returning produces a fresh entry into the point, the moment at which a callback
    // left behind would reach the destroyed popup.
    game.car->transform()->SetPosition({500, 0, 500});
    Step(3);
    game.car->transform()->SetPosition(point->transform()->position());
    Step(3);
    EXPECT_FALSE(access->OnEnterFreeRide);
}

TEST_F(AccessPoints, RingAndIndicatorClocks) {
    struct Case {
        // The ring fades in over the first 0.3, holds, and fades out over the last 0.3: at 0.15
        // alpha is 0.15 / 0.3 = 0.5, and at 0.85 it is (1 - 0.85) / 0.3 = 0.5.
        float t, alpha;
    } alphas[] = {{0.0f, 0.0f}, {0.15f, 0.5f}, {0.3f, 1.0f}, {0.5f, 1.0f}, {0.85f, 0.5f}, {1.0f, 0.0f}};
    for (const Case& c : alphas) EXPECT_NEAR(AccessMissionAnimation::RingAlpha(c.t), c.alpha, 1e-4f) << c.t;
    struct Wave {
        // A triangle wave with a period of 2: 3.25 wraps to 1.25, which is on the way down, giving
        // 2 - 1.25 = 0.75.
        float t, w;
    } waves[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 0.5f}, {2.0f, 0.0f}, {3.25f, 0.75f}};
    for (const Wave& c : waves) EXPECT_NEAR(AccessMissionAnimation::Wave(c.t), c.w, 1e-4f) << c.t;
}

}  // namespace
