// The GPS turn arrows: the arrow picked from a direction, the finish-corner table, a corner whose
// only way ahead is the corner solved before, the distance text, and corners hooked once per panel.
#include <gtest/gtest.h>

#include <stdexcept>

#include "city/GPSWaypoint.h"
#include "core/Configuration.h"
#include "core/ILanguageSource.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"
#include "missions/GPSWaypointsController.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "tests/missions/MissionFixture.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/VehicleComponents.h"

namespace {
using eTurn = GPSWaypointsController::eTurn;

class FarMission : public Mission {
public:
    static void Reflect(engine::TypeBuilder<FarMission>& type) { type.Inherit<Mission>(); }
    engine::Vector3 objective{0.0f};
    engine::Vector3 GetObjetivePosition() override { return objective; }
    void Start_() { _initated = true; }
};

// A 3 x 3 grid of corners 100 m apart around the origin, connected along the streets (north, east,
// south, west), under "CornerGPS"; the player's car; the packaged HUD; an Arrive run.
class GpsArrows : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::RegisterUiTypes();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::RegisterMission<FarMission>("FarMission");
        std::string error;
        auto hud = engine::Template::Load("ui/IngameHud.json", &error);
        if (!hud) throw std::runtime_error(error);
        root = hud->Instantiate();
        gps = root->transform()->Find("HUD/GPS")->gameObject()->GetComponent<GPSWaypointsController>();
        ASSERT_TRUE(gps);
        engine::GameObject* corners = engine::GameObject::Create("CornerGPS");
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                auto* go = engine::GameObject::Create("GPSWaypoint_" + std::to_string(i) + "_" + std::to_string(j), corners->transform());
                go->transform()->SetPosition({(i - 1) * 100.0f, 1.5f, (j - 1) * 100.0f});
                grid[i][j] = go->AddComponent<GPSWaypoint>();
            }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (j < 2) grid[i][j]->_Conections.emplace_back(grid[i][j + 1]);
                if (i < 2) grid[i][j]->_Conections.emplace_back(grid[i + 1][j]);
                if (j > 0) grid[i][j]->_Conections.emplace_back(grid[i][j - 1]);
                if (i > 0) grid[i][j]->_Conections.emplace_back(grid[i - 1][j]);
            }
        car = engine::GameObject::Create("Car");
        car->SetTag("Car");
        game.car = car;
        WriteAsset("m/Arrive0.json", MissionDocument("Arrive0", "FarMission", 0, {}));
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Arrive", 1}}));
        catalogue->LoadStates();
        game.missions = catalogue.get();
    }

    FarMission* SetUpRun(const engine::Vector3& objective) {
        catalogue->MissionInfo = {eMission::Arrive, 0};
        catalogue->CreateMission();
        auto* mission = dynamic_cast<FarMission*>(catalogue->MissionInstance());
        mission->objective = objective;
        root->GetComponent<IngameHolderManager>()->OnGameInitialized();
        mission->Start_();
        Step(2);
        return mission;
    }
    /// The car at `p` facing the world yaw `yaw`.
    void Place(const engine::Vector3& p, float yaw) {
        car->transform()->SetPosition(p);
        car->transform()->SetEulerAngles({0, yaw, 0});
    }
    engine::GameObject* Panel() const { return root->transform()->Find("HUD/GPS/Holder")->gameObject(); }
    std::string Distance() const {
        return root->transform()->Find("HUD/GPS/Holder/Distance")->gameObject()->GetComponent<engine::Text>()->text;
    }

    engine::GameObject* root = nullptr;
    GPSWaypointsController* gps = nullptr;
    GPSWaypoint* grid[3][3]{};
    engine::GameObject* car = nullptr;
    std::unique_ptr<MissionScriptable> catalogue;
};

}  // namespace

TEST(GpsArrowRules, ArrowFromADirectionInTheCarsFrame) {
    const struct {
        engine::Vector3 direction;
        eTurn want;
    } cases[] = {{{0.4f, 0, 0.9f}, eTurn::turnRightDiag}, {{0.3f, 0, 0.9f}, eTurn::trunFront},
                 {{0.3f, 0, -0.9f}, eTurn::turnRight},    {{-0.9f, 0, 0.3f}, eTurn::turnLeft},
                 {{-0.4f, 0, 0.9f}, eTurn::turnLeftDiag}, {{-0.3f, 0, -0.9f}, eTurn::turnLeft},
                 {{0.9f, 0, 0.3f}, eTurn::turnRight},     {{0, 0, 0}, eTurn::turnRight},
                 {{0, 0, 1}, eTurn::trunFront},           {{0.4f, 0, -0.9f}, eTurn::turnRightDiag}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction.x * 10 + c.direction.z);
        EXPECT_EQ(GPSWaypointsController::ArrowFor(c.direction), c.want);
    }
}

TEST(GpsArrowRules, FinishTurnFromTheSidesOfTheCarAndTheObjective) {
    const engine::Vector3 corner{100, 0, 100};
    const engine::Vector3 north{0, 0, 30}, south{0, 0, -30}, east{30, 0, 0}, west{-30, 0, 0};
    const struct {
        engine::Vector3 car, objective;
        eTurn want;
    } cases[] = {{north, east, eTurn::turnLeft},  {north, west, eTurn::turnRight}, {north, south, eTurn::trunFront},
                 {south, east, eTurn::turnRight}, {south, west, eTurn::turnLeft},  {south, north, eTurn::trunFront},
                 {east, north, eTurn::turnRight}, {east, south, eTurn::turnLeft},  {east, west, eTurn::trunFront},
                 {west, north, eTurn::turnLeft},  {west, south, eTurn::turnRight}, {west, east, eTurn::trunFront},
                 // |x| must exceed |z| to be a side east or west: a diagonal counts as north or south.
                 {{20, 0, 20}, east, eTurn::turnLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car.x * 100 + c.car.z + c.objective.x * 10000);
        EXPECT_EQ(GPSWaypointsController::FinishTurn(corner, corner + c.car, corner + c.objective), c.want);
    }
}

// The interface language as the localisation manager would answer it.
struct LanguageSource : ILanguageSource {
    eLanguage language = eLanguage::En;
    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    std::string Text(std::string_view) const override { return ""; }
};

TEST(GpsArrowRules, DistanceTextIsClampedWholeMetresWithTheLanguagesGrouping) {
    const struct {
        eLanguage language;
        float metres;
        const char* want;
    } cases[] = {{eLanguage::En, -3.0f, "0 m"},        {eLanguage::En, 0.4f, "0 m"},
                 {eLanguage::En, 999.6f, "1,000 m"},   {eLanguage::En, 1234.0f, "1,234 m"},
                 {eLanguage::En, 10000.0f, "10,000 m"}, {eLanguage::En, 25000.0f, "10,000 m"},
                 {eLanguage::De, 1234.0f, "1.234 m"},  {eLanguage::Ar, 1234.0f, "١٬٢٣٤ m"}};
    LanguageSource source;
    ILanguageSource::Register(&source);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        source.language = c.language;
        EXPECT_EQ(GPSWaypointsController::DistanceText(c.metres), c.want);
    }
    ILanguageSource::Unregister(&source);
}

TEST_F(GpsArrows, EachCornerPointsTowardTheFinishCornerAndTheDistanceCountsDown) {
    // The objective just north of the north-east corner; the car comes north up the middle street.
    SetUpRun({105, 0, 130});
    EXPECT_EQ(gps->FinishPoint(), grid[2][2]);
    EXPECT_FALSE(Panel()->activeSelf());
    Place({2.5f, 0, -40}, 0);
    gps->OnCornerEnter(grid[1][1]);
    // North and east lead equally toward the finish; north (first connection) wins.
    EXPECT_EQ(gps->Shown(), eTurn::trunFront);
    EXPECT_TRUE(Panel()->activeSelf());
    Step();
    EXPECT_EQ(Distance(), "30 m");
    Place({2.5f, 0, -8}, 0);
    Step();
    EXPECT_EQ(Distance(), "0 m") << "between 10 m and 5 m before the corner";
    gps->desactiveAllArrows();
    EXPECT_FALSE(Panel()->activeSelf());
    // At the next corner north, heading north, the finish lies east: a right turn.
    Place({2.5f, 0, 60}, 0);
    gps->OnCornerEnter(grid[1][2]);
    EXPECT_EQ(gps->Shown(), eTurn::turnRight);
    // Heading east into the finish corner from its west side, the objective lies north: left.
    Place({60, 0, 97.5f}, 90);
    gps->OnCornerEnter(grid[2][2]);
    EXPECT_EQ(gps->Shown(), eTurn::turnLeft);
    EXPECT_EQ(gps->ArrowsShown(), 3);
}

TEST_F(GpsArrows, OnlyForwardConnectionBeingTheCornerSolvedBeforeGivesARightTurn) {
    SetUpRun({-110, 0, -300});  // the finish corner is the south-west one
    EXPECT_EQ(gps->FinishPoint(), grid[0][0]);
    // Solved at the middle corner first, heading south.
    Place({-2.5f, 0, 40}, 180);
    gps->OnCornerEnter(grid[1][1]);
    // At the north corner's centre line, heading south: its only connection ahead is the middle
    // corner, solved before and so excluded.
    Place({-2.5f, 0, 99}, 180);
    gps->OnCornerEnter(grid[1][2]);
    EXPECT_EQ(gps->Shown(), eTurn::turnRight);
}

TEST_F(GpsArrows, NoArrowWithin15MetresOfTheObjective) {
    SetUpRun({100, 0, 100});
    Place({100, 0, 88}, 0);
    gps->OnCornerEnter(grid[2][1]);
    EXPECT_EQ(gps->ArrowsShown(), 0);
    EXPECT_EQ(gps->LastCorner(), grid[2][1]) << "the corner is still recorded";
}

TEST_F(GpsArrows, ARunSetUpAgainInPlaceHooksEachCornerOnceAndListsItOnce) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        SetUpRun({110, 0, 105});
        EXPECT_EQ(gps->_waypoints.size(), 9u);
        for (auto& column : grid)
            for (GPSWaypoint* corner : column) EXPECT_EQ(corner->HookCount(), 1u);
    }
}

TEST_F(GpsArrows, NotUsedInFreeRideAndItsEventMissionsNorInRaces) {
    for (eMission type : {eMission::Freeride, eMission::Drift, eMission::Bills, eMission::Velocity, eMission::Race}) {
        SCOPED_TRACE(static_cast<int>(type));
        catalogue->MissionInfo = {eMission::Arrive, 0};
        catalogue->CreateMission();
        catalogue->MissionInfo.MissionType = type;
        root->GetComponent<IngameHolderManager>()->OnGameInitialized();
        EXPECT_FALSE(gps->Initialized());
        EXPECT_EQ(grid[1][1]->HookCount(), 0u);
    }
}
