// The older sprite radar on a small scene of its own: the map scrolls under the arrow, icons are
// placed from the map root and pinned within a radius of 1, the objective waits for the start, a
// race's opponents get icons that stay put, and the free-ride icons wait for their placer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/Gps.h"
#include "missions/IMinimapAccessPoints.h"
#include "missions/Mission.h"
#include "tests/missions/MissionFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleComponents.h"

namespace {

class RadarMission : public Mission {
public:
    static void Reflect(engine::TypeBuilder<RadarMission>& type) { type.Inherit<Mission>(); }
    engine::Vector3 objective{0.0f};
    engine::Vector3 GetObjetivePosition() override { return objective; }
    void Begin() { _initated = true; }
};

class FakeAccessPoints : public engine::Component, public IMinimapAccessPoints {
public:
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> AccessPositions() const override { return positions; }
};

// A game whose race has opponents.
class RaceGame : public FakeGame {
public:
    std::vector<CarController*> opponents;
    std::vector<CarController*> OpponentCars() override { return opponents; }
};

class OlderRadar : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        VehicleComponents::Register();
        MissionsComponents::RegisterMission<RadarMission>("RadarMission");
        IMissionGame::SetInstance(&race);
        car = engine::GameObject::Create("Car");
        race.car = car;
        WriteAsset("m/Arrive0.json", MissionDocument("Arrive0", "RadarMission", 0, {}));
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Arrive", 1}}));
        catalogue->LoadStates();
        race.missions = catalogue.get();
    }
    void TearDown() override {
        IMissionGame::SetInstance(nullptr);
        MissionFixture::TearDown();
    }
    /// The packaged radar in a run of `type` (its mission created first, as the run does).
    Gps* Open(eMission type) {
        catalogue->MissionInfo = {eMission::Arrive, 0};
        if (type != eMission::Freeride) catalogue->CreateMission();
        catalogue->MissionInfo.MissionType = type;
        // The packaged radar (the mission came from the test's own assets).
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        std::string error;
        auto t = engine::Template::Load("prefabs/GpsRadar.json", &error);
        if (!t) throw std::runtime_error(error);
        radar = t->Instantiate()->GetComponent<Gps>();
        Step(2);
        return radar;
    }

    RaceGame race;
    engine::GameObject* car = nullptr;
    std::unique_ptr<MissionScriptable> catalogue;
    Gps* radar = nullptr;
};

}  // namespace

TEST(OlderRadarRules, PlacedFromTheMapRootAndPinnedAtRadiusOne) {
    EXPECT_EQ(Gps::PlaceFrom({1, 2, 3}, {100, 0, -50}, 0.01f, 0.02f), engine::Vector3(2, 1, 2.9f));
    const engine::Vector3 centre{5, 5, 0};
    const struct {
        engine::Vector3 icon, want;
    } cases[] = {{{5.5f, 5, 0}, {5.5f, 5, 0}},           // inside: kept
                 {{6, 5, 0}, {6, 5, 0}},                 // on the rim: kept
                 {{8, 5, 0}, {6, 5, -0.1f}},             // outside: on the rim, toward where it would be
                 {{5, 1, 0}, {5, 4, -0.1f}},
                 {{8, 9, 0}, {5.6f, 5.8f, -0.1f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon.x * 10 + c.icon.y);
        const engine::Vector3 have = Gps::Pin(c.icon, centre);
        EXPECT_NEAR(have.x, c.want.x, 1e-5f);
        EXPECT_NEAR(have.y, c.want.y, 1e-5f);
        EXPECT_NEAR(have.z, c.want.z, 1e-5f);
    }
}

TEST_F(OlderRadar, MapScrollsUnderTheArrowAndTheObjectiveWaitsForTheStart) {
    Gps* gps = Open(eMission::Arrive);
    auto* mission = dynamic_cast<RadarMission*>(catalogue->MissionInstance());
    ASSERT_TRUE(mission);
    car->transform()->SetPosition({120, 0, -60});
    car->transform()->SetEulerAngles({0, 30, 0});
    mission->objective = {150, 0, -20};
    Step();
    const engine::Vector3 root = gps->_root->localPosition();
    EXPECT_NEAR(root.x, -(gps->_multiplicadorX * 120 * gps->repositionX), 1e-5f);
    EXPECT_NEAR(root.y, -(-60 * gps->repositionZ * gps->_multiplicadorY), 1e-5f);
    EXPECT_EQ(root.z, 1.0f);
    EXPECT_NEAR(gps->_arrow->eulerAngles().z, 330.0f, 0.01f);
    engine::Transform* objective = gps->_nextWaypoint->transform();
    EXPECT_EQ(objective->position(), engine::Vector3(Gps::kOutOfSight)) << "out of sight before the start";
    mission->Begin();
    Step();
    // 50 m away at 1 unit a 150 m: inside the radius, at its place over the map.
    const engine::Vector3 want = Gps::PlaceFrom(gps->_root->position(), mission->objective, gps->_pointerMultiplicadorX,
                                                gps->_pointerMultiplicadorY);
    EXPECT_LT(glm::distance(objective->position(), want), 1e-4f);
    EXPECT_LT(glm::distance(objective->position(), gps->_minimap->position()), 1.0f);
    // The car's own point sits under the arrow: the map's world centre moved by the car.
    EXPECT_LT(glm::distance(glm::vec2(Gps::PlaceFrom(gps->_root->position(), car->transform()->position(),
                                                     gps->_pointerMultiplicadorX, gps->_pointerMultiplicadorY)),
                            glm::vec2(gps->_minimap->position())),
              1e-4f);
    mission->objective = {900, 0, -60};  // far east: pinned on the rim to the right
    Step();
    const engine::Vector3 pinned = objective->position() - gps->_minimap->position();
    EXPECT_NEAR(pinned.x, 1.0f, 1e-4f);
    EXPECT_NEAR(pinned.y, 0.0f, 1e-4f);
}

TEST_F(OlderRadar, InARaceOpponentsGetIconsThatAreNotMoved) {
    CarController* opponent = engine::GameObject::Create("Opponent")->AddComponent<CarController>();
    opponent->transform()->SetPosition({40, 0, 40});
    race.opponents = {opponent};
    Gps* gps = Open(eMission::Race);
    ASSERT_EQ(gps->CarSprites().size(), 1u);
    const engine::Vector3 before = gps->CarSprites()[0]->transform()->position();
    opponent->transform()->SetPosition({90, 0, -10});
    Step(10);
    EXPECT_EQ(gps->CarSprites()[0]->transform()->position(), before);
    EXPECT_FALSE(gps->_mpCarSpritePrefab->activeSelf()) << "the template is hidden after the set-up";
}

TEST_F(OlderRadar, FreeRideIconsWaitForTheirPlacerRetryingEverySecond) {
    Gps* gps = Open(eMission::Freeride);
    Step(60 * 3);
    EXPECT_TRUE(gps->FreerideIcons().empty());
    auto* placer = engine::GameObject::Create("FreeRide")->AddComponent<FakeAccessPoints>();
    Step(70);
    EXPECT_TRUE(gps->FreerideIcons().empty()) << "a placer without points yet";
    placer->positions = {{10, 0, 10}, {-400, 0, 0}};
    Step(70);
    ASSERT_EQ(gps->FreerideIcons().size(), 2u);
    Step();
    const engine::Vector3 centre = gps->_rootPointersCenter->position();
    EXPECT_LT(glm::distance(gps->FreerideIcons()[0]->transform()->position(), centre), 1.0f);
    EXPECT_NEAR(glm::distance(glm::vec2(gps->FreerideIcons()[1]->transform()->position()), glm::vec2(centre)), 1.0f, 1e-4f);
}
