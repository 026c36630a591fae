// The HUD minimap as the packaged HUD carries it: the map and the icons follow the generated city's
// one world-to-map formula, icons outside the window are pinned to its rim, the objective waits
// for the start, a race route keeps its 5 m rule and the speed-camera icons are rebuilt.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "city/CityValidator.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"
#include "missions/GuiMinimap.h"
#include "missions/IngameHolderManager.h"
#include "missions/IMinimapSpeedCameras.h"
#include "missions/Mission.h"
#include "tests/missions/MissionFixture.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/VehicleComponents.h"

namespace {

// A mission whose objective and run state the test sets.
class ObjectiveMission : public Mission {
public:
    static void Reflect(engine::TypeBuilder<ObjectiveMission>& type) { type.Inherit<Mission>(); }
    engine::Vector3 objective{0.0f};
    engine::Vector3 GetObjetivePosition() override { return objective; }
    void SetRun(bool started, bool finished) {
        _initated = started;
        _finished = finished;
    }
};

// A holder of speed cameras: the active ones' positions, in holder order.
class FakeSpeedCameras : public engine::Component, public IMinimapSpeedCameras {
public:
    std::vector<engine::Vector3> positions;
    std::vector<bool> active;
    std::vector<engine::Vector3> ActiveCameraPositions() const override {
        std::vector<engine::Vector3> out;
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (active[i]) out.push_back(positions[i]);
        return out;
    }
};

nlohmann::json CityMinimapBlock() {
    std::ifstream in(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/city/SceneInGame.city.json");
    return nlohmann::json::parse(in).at("minimap");
}

class Minimap : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::RegisterUiTypes();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::RegisterMission<ObjectiveMission>("ObjectiveMission");
        std::string error;
        auto hud = engine::Template::Load("ui/IngameHud.json", &error);
        if (!hud) throw std::runtime_error(error);
        root = hud->Instantiate();
        minimap = root->transform()->Find("HUD/MinimapFrame")->gameObject()->GetComponent<GuiMinimap>();
        ASSERT_TRUE(minimap);
        car = engine::GameObject::Create("Car");
        camera = engine::GameObject::Create("CameraRig");
        game.car = car;
        game.camera = camera->transform();
    }

    /// A run of `type` with one mission whose objective the test sets.
    ObjectiveMission* StartRun(eMission type) {
        WriteAsset("m/Arrive0.json", MissionDocument("Arrive0", "ObjectiveMission", 0, {}));
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Arrive", 1}}));
        catalogue->LoadStates();
        game.missions = catalogue.get();
        catalogue->MissionInfo = {eMission::Arrive, 0};
        catalogue->CreateMission();
        catalogue->MissionInfo.MissionType = type;
        auto* mission = dynamic_cast<ObjectiveMission*>(catalogue->MissionInstance());
        // The HUD's holder tells its parts, as the run controller's message makes it do.
        root->GetComponent<IngameHolderManager>()->OnGameInitialized();
        Step(2);
        return mission;
    }

    engine::Transform& Icon(const std::string& name) const {
        return *root->transform()->Find("HUD/MinimapFrame/MinimapView/Rotation/Icons/Holder/" + name);
    }
    /// Where an icon is drawn in the window's frame (centre 0, canvas units).
    glm::vec2 InWindow(const engine::Transform& icon) const {
        const auto* rt = engine::RectTransform::Of(const_cast<engine::GameObject*>(icon.gameObject()));
        return minimap->ToWindow(*icon.parent(), rt->anchoredPosition);
    }

    engine::GameObject* root = nullptr;
    GuiMinimap* minimap = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* camera = nullptr;
    std::unique_ptr<MissionScriptable> catalogue;
};

}  // namespace

TEST_F(Minimap, WindowCentreShowsTheCarsOwnPixelOfTheCityMap) {
    StartRun(eMission::Freeride);
    const nlohmann::json block = CityMinimapBlock();
    const auto* map = root->transform()->Find("HUD/MinimapFrame/MinimapView/Rotation/Map")->gameObject()->GetComponent<engine::RawImage>();
    ASSERT_TRUE(map);
    const int size = block.at("size");
    for (const engine::Vector3& p : {engine::Vector3(0, 0, 0), engine::Vector3(1.3f, 0, 80), engine::Vector3(-700, 0, 650),
                                    engine::Vector3(512.5f, 0, -333.3f), engine::Vector3(745, 0, -745)}) {
        SCOPED_TRACE(p.x);
        car->transform()->SetPosition(p);
        Step();
        const glm::vec2 centre{map->uvRect.x + map->uvRect.width / 2, map->uvRect.y + map->uvRect.height / 2};
        const auto [col, row] = CityValidator::WorldToMap(block, p.x, p.z);
        // Texture v runs north from the picture's south edge; rows run south from its north edge.
        EXPECT_EQ(static_cast<int>(std::floor(centre.x * size)), col);
        EXPECT_EQ(static_cast<int>(std::floor((1.0f - centre.y) * size)), row);
        // An icon at the car's own position sits on the window's centre, over the car's pixel.
        minimap->PlaceAndPin(Icon("Objective"), p);
        EXPECT_LT(glm::length(InWindow(Icon("Objective"))), 0.01f);
    }
}

TEST_F(Minimap, IconsInsideTheWindowKeepTheirPlaceAndOthersArePinnedToTheRimAsTheCameraTurns) {
    StartRun(eMission::Freeride);
    const float m = minimap->_accessPointsMultiplier, rim = minimap->_minimapIconsDistance;
    ASSERT_GT(m, 0.0f);
    car->transform()->SetPosition({100, 0, 200});
    const struct {
        engine::Vector3 offset;  // from the car, world metres
        float cameraYaw;
    } cases[] = {{{30, 0, 40}, 0}, {{30, 0, 40}, 90}, {{-50, 0, 10}, 200}, {{400, 0, 0}, 0}, {{400, 0, 0}, 90},
                 {{0, 0, -900}, 45}, {{-300, 0, 300}, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x * 1000 + c.offset.z + c.cameraYaw / 1000);
        camera->transform()->SetEulerAngles({0, c.cameraYaw, 0});
        Step();
        minimap->PlaceAndPin(Icon("Objective"), car->transform()->position() + c.offset);
        // Turned with the camera: facing east, east is up.
        const float a = glm::radians(c.cameraYaw);
        const glm::vec2 d{c.offset.x * m, c.offset.z * m};
        glm::vec2 want{std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y};
        if (glm::length(want) > rim) want = glm::normalize(want) * rim;
        const glm::vec2 have = InWindow(Icon("Objective"));
        EXPECT_NEAR(have.x, want.x, 0.01f);
        EXPECT_NEAR(have.y, want.y, 0.01f);
    }
}

TEST_F(Minimap, ObjectiveIsOutOfSightBeforeTheStartAndHiddenAfterTheFinish) {
    ObjectiveMission* mission = StartRun(eMission::Arrive);
    ASSERT_TRUE(mission);
    mission->objective = {20, 0, 30};
    engine::Transform& objective = Icon("Objective");
    Step();
    EXPECT_GT(glm::length(InWindow(objective)), 1000.0f);  // far outside the window and its rim
    mission->SetRun(true, false);
    Step();
    EXPECT_TRUE(objective.gameObject()->activeSelf());
    EXPECT_NEAR(InWindow(objective).x, 20 * minimap->_accessPointsMultiplier, 0.01f);
    EXPECT_NEAR(InWindow(objective).y, 30 * minimap->_accessPointsMultiplier, 0.01f);
    mission->SetRun(true, true);
    Step();
    EXPECT_FALSE(objective.gameObject()->activeSelf());
}

TEST(MinimapRoute, KeepsPointsMoreThanFiveMetresApartAndClosesOnTheFirstWaypoint) {
    const struct {
        std::vector<engine::Vector3> waypoints;
        std::vector<glm::vec2> want;  // escala 1, no offsets
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 3}, {0, 0, 20}, {0, 0, 24}, {0, 0, 26}}, {{0, 0}, {0, 20}, {0, 26}, {0, 0}}},
        // Waypoint 0 is measured from 10 m ahead of itself, so it is kept only when it is far from it.
        {{{0, 0, 0}, {3, 0, 0}, {8, 0, 0}, {8, 0, 4}}, {{0, 0}, {8, 0}, {0, 0}}},
        {{{0, 0, 0}}, {{0, 0}, {0, 0}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waypoints.size());
        EXPECT_EQ(GuiMinimap::RoutePoints(c.waypoints, 0, 0, 1), c.want);
    }
    EXPECT_EQ(GuiMinimap::RoutePoints({{10, 0, 20}, {10, 0, 40}}, 5, -5, 0.5f),
              (std::vector<glm::vec2>{{7.5f, 7.5f}, {7.5f, 17.5f}, {7.5f, 7.5f}}));
}

TEST_F(Minimap, SpeedCameraIconsAreRebuiltFromTheActiveCamerasInHolderOrder) {
    auto* cameras = engine::GameObject::Create("SpeedCameras")->AddComponent<FakeSpeedCameras>();
    cameras->positions = {{10, 0, 0}, {0, 0, 20}, {-30, 0, 0}};
    cameras->active = {true, true, true};
    StartRun(eMission::Freeride);
    Step(70);  // the free-ride icons are made a second after the set-up
    ASSERT_EQ(minimap->Radares().size(), 3u);
    cameras->active[1] = false;  // the middle camera has paid
    minimap->removeRadar();
    EXPECT_EQ(minimap->RadaresPosition(), (std::vector<engine::Vector3>{{10, 0, 0}, {-30, 0, 0}}));
    ASSERT_EQ(minimap->Radares().size(), 2u);
    Step(2);
    for (std::size_t i = 0; i < 2; ++i) {
        const glm::vec2 at = InWindow(*minimap->Radares()[i]->transform());
        EXPECT_NEAR(at.x, minimap->RadaresPosition()[i].x * minimap->_accessPointsMultiplier, 0.01f);
    }
    // The paid camera's icon is gone from the holder once destroyed.
    int live = 0;
    engine::Transform& holder = *root->transform()->Find("HUD/MinimapFrame/MinimapView/Rotation/Icons/Holder");
    for (int i = 0; i < holder.childCount(); ++i) live += holder.GetChild(i)->gameObject()->name() == "RadarIco(Clone)";
    EXPECT_EQ(live, 2);
}
