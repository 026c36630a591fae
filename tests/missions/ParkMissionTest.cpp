#include <memory>
#include <string>
#include <vector>

#include "city/CardinalPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CheckPointController.h"
#include "missions/MissionPark.h"
#include "missions/MissionTruck.h"
#include "missions/ParkCameraCollider.h"
#include "missions/ParkZone.h"
#include "missions/ParkZoneCollider.h"
#include "tests/missions/MissionFixture.h"
#include "engine/render/Camera.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarController.h"

namespace {

constexpr int kParkedLayer = 11;
constexpr int kCarLayer = 9;

// A slot with its four corner triggers, marks and floor mark, as the packaged templates lay it out.
// `prefix` is the slot's path from the template's root ("" when the slot is the root).
nlohmann::json SlotDocument(const std::string& name, engine::Vector3 at, bool expand = false, const std::string& prefix = "") {
    auto ref = [&](const std::string& child) { return nlohmann::json{{"ref", prefix + child}}; };
    nlohmann::json children = nlohmann::json::array();
    for (const char* child : {"FL", "FR", "BL", "BR"})
        children.push_back({{"name", child}, {"components", {{{"type", "ParkZoneCollider"}}}}});
    for (const char* child : {"Q1", "Q2", "Q3", "Q4", "Top", "Bot", "Left", "Right", "Zone"})
        children.push_back({{"name", child}});
    return {{"name", name},
            {"active", false},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "ParkZone"},
               {"fields",
                {{"_leyer", 1 << kParkedLayer},
                 {"_colliders", {ref("FL"), ref("FR"), ref("BL"), ref("BR")}},
                 {"_zone", ref("Zone")},
                 {"_quadOne", ref("Q1")}, {"_quadTwo", ref("Q2")}, {"_quadThree", ref("Q3")}, {"_quadFour", ref("Q4")},
                 {"_lineTop", ref("Top")}, {"_lineBot", ref("Bot")}, {"_lineLeft", ref("Left")}, {"_lineRight", ref("Right")},
                 {"_expandArea", expand}}}}}},
            {"children", children}};
}

class ParkMission : public MissionFixture {
protected:
    /// A slot alone in the world, from its template.
    ParkZone* MakeSlot(engine::Vector3 at, bool expand = false) {
        const std::string path = "slot" + std::to_string(++_missions) + ".json";
        WriteAsset(path, SlotDocument("Slot", at, expand));
        engine::GameObject* object = engine::Template::Instantiate(engine::TemplateRef{path});
        return object ? object->GetComponent<ParkZone>() : nullptr;
    }
    /// A solid box (a parked car on the parked layer, or the player's body on the car layer).
    engine::GameObject* MakeBox(const std::string& name, engine::Vector3 at, engine::Vector3 size, int layer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    /// A park mission: `checkpoints` along +z, then `slots` slots.
    MissionPark* MakeMission(const std::string& component, int checkpoints, int slots) {
        std::vector<engine::Vector3> route;
        for (int i = 0; i < checkpoints; ++i) route.push_back({0, 0, 20.0f * static_cast<float>(i + 1)});
        nlohmann::json fields = {{"_maxTimer", 60.0}, {"_goldTime", 20.0}, {"_plateTime", 40.0}};
        nlohmann::json zones = nlohmann::json::array();
        for (int i = 0; i < slots; ++i) zones.push_back({{"ref", "Slot" + std::to_string(i)}});
        if (component == "MissionPark") fields["_parkZones"] = zones;
        nlohmann::json document = MissionDocument("Park0", component, 0, route, fields);
        for (int i = 0; i < slots; ++i)
            document["children"].push_back(SlotDocument("Slot" + std::to_string(i), {6.3f, 0, 100.0f + 20.0f * static_cast<float>(i)},
                                                        false, "Slot" + std::to_string(i) + "/"));
        // Templates are cached by path: every shape of mission gets its own file.
        const std::string path = "park" + std::to_string(++_missions) + ".json";
        WriteAsset(path, document);
        engine::GameObject* object = engine::Template::Instantiate(engine::TemplateRef{path});
        auto* mission = object ? object->GetComponent<MissionPark>() : nullptr;
        if (mission) mission->Reset();
        return mission;
    }
    /// The player's car as the mission takes it: a controller that is never bound, so the test sets
    /// its park readiness, and a damage share.
    CarController* MakeCar() {
        engine::GameObject* car = engine::GameObject::Create("Player");
        car->SetLayer(kCarLayer);
        auto* controller = car->AddComponent<CarController>();
        game.car = car;
        game.collidedFactor = 0.0f;
        return controller;
    }
    int _missions = 0;

    static void CoverCorners(ParkZone& slot, int count) {
        for (int i = 0; i < 4; ++i) slot.Colliders()[static_cast<std::size_t>(i)]->SetCollided(i < count);
    }
};

engine::GameObject* Child(ParkZone& slot, const std::string& name) {
    for (int i = 0; i < slot.transform()->childCount(); ++i)
        if (slot.transform()->GetChild(i)->gameObject()->name() == name) return slot.transform()->GetChild(i)->gameObject();
    return nullptr;
}

engine::Vector3 Local(const engine::Ref<ParkZoneCollider>& corner) { return corner->transform()->localPosition(); }

}  // namespace

// Box sizing: half the box each way, or 0.7 of it with the widened slot (and corners scaled by 0.7 of
// the length); mesh sizing from the turned vertices' extremes, which start from the origin.
TEST_F(ParkMission, SlotsAreSizedToTheCar) {
    struct Case {
        const char* name;
        bool mesh, expand;
        std::vector<glm::vec3> vertices;  // mesh form
        float yaw;                        // the car's turn (mesh form)
        engine::Vector3 box;              // box form
        float minX, maxX, minZ, maxZ, length, cornerScale;
    };
    const Case cases[] = {
        {"box", false, false, {}, 0, {2, 1.5f, 4.5f}, -1, 1, -2.25f, 2.25f, 4.5f, 1},
        {"box widened", false, true, {}, 0, {2, 1.5f, 4.5f}, -1.4f, 1.4f, -3.15f, 3.15f, 4.5f, 3.15f},
        {"mesh centred", true, false, {{-0.9f, 0, -2}, {0.9f, 1, 2.2f}}, 0, {}, -0.9f, 0.9f, -2, 2.2f, 4.2f, 1},
        {"mesh ahead of its origin", true, false, {{0.5f, 0, 1}, {1.5f, 1, 4}}, 0, {}, 0, 1.5f, 0, 4, 4, 1},
        {"mesh turned a quarter", true, false, {{-1, 0, -2}, {1, 0, 2}}, 90, {}, -2, 2, -1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParkZone* slot = MakeSlot({0, 0, 0}, c.expand);
        ASSERT_NE(slot, nullptr);
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->transform()->SetRotation(engine::Quat::Euler(0, c.yaw, 0));
        if (c.mesh) {
            auto mesh = std::make_shared<engine::TriangleMesh>();
            mesh->vertices = c.vertices;
            auto* collider = car->AddComponent<engine::MeshCollider>();
            collider->SetMesh(mesh);
            slot->SetColliders(*collider);
        } else {
            auto* collider = car->AddComponent<engine::BoxCollider>();
            collider->SetSize(c.box);
            slot->SetColliders(*collider);
        }
        const auto& corners = slot->Colliders();
        EXPECT_NEAR(slot->CarLength(), c.length, 1e-4f);
        const engine::Vector3 expected[4] = {{c.minX, 0, c.maxZ}, {c.maxX, 0, c.maxZ}, {c.minX, 0, c.minZ}, {c.maxX, 0, c.minZ}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(glm::length(Local(corners[static_cast<std::size_t>(i)]) - expected[i]), 0.0f, 1e-4f) << "corner " << i;
            EXPECT_NEAR(corners[static_cast<std::size_t>(i)]->transform()->localScale().x, c.cornerScale, 1e-4f);
        }
        engine::GameObject* zone = Child(*slot, "Zone");
        ASSERT_NE(zone, nullptr);
        EXPECT_NEAR(zone->transform()->localScale().x, c.maxX - c.minX, 1e-4f);
        EXPECT_NEAR(zone->transform()->localScale().z, c.maxZ - c.minZ, 1e-4f);
        EXPECT_NEAR(Child(*slot, "Q2")->transform()->localPosition().x, c.minX, 1e-4f);
        EXPECT_NEAR(Child(*slot, "Top")->transform()->localPosition().z, c.maxZ, 1e-4f);
        engine::Object::DestroyImmediate(slot->gameObject());
        engine::Object::DestroyImmediate(car);
    }
}

// The parked cars straight ahead and behind end 2 m beyond half the car's length from the slot's
// centre (plus their own half depth); a box on another layer, or off the slot's line, stays put; the
// slot drops onto the ground under it.
TEST_F(ParkMission, TheParkedCarsMakeRoomAndTheSlotLiesOnTheGround) {
    MakeBox("Ground", {0, -0.5f + 0.3f, 0}, {100, 1, 100}, 0);
    engine::GameObject* front = MakeBox("Front", {0, 0.7f, 8}, {1.8f, 1.4f, 4.4f}, kParkedLayer);
    engine::GameObject* back = MakeBox("Back", {0, 0.7f, -9}, {1.8f, 1.4f, 4.0f}, kParkedLayer);
    engine::GameObject* other = MakeBox("Wall", {0.3f, 0.7f, -5}, {1, 1, 1}, 0);
    engine::GameObject* aside = MakeBox("Aside", {4, 0.7f, 7}, {1.8f, 1.4f, 4.4f}, kParkedLayer);
    Step();
    ParkZone* slot = MakeSlot({0, 1, 0});
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform()->SetPosition({30, 0, 30});
    auto* body = car->AddComponent<engine::BoxCollider>();
    body->SetSize({1.8f, 1.4f, 5.0f});
    slot->SetColliders(*body);
    EXPECT_NEAR(slot->transform()->position().y, 0.3f, 1e-3f) << "on the ground";
    EXPECT_NEAR(front->transform()->position().z, 2.2f + 2.5f + 2.0f, 1e-3f);
    EXPECT_NEAR(back->transform()->position().z, -(2.0f + 2.5f + 2.0f), 1e-3f) << "the wall is not on the parked layer: the ray passes it";
    EXPECT_NEAR(front->transform()->position().y, 0.7f, 1e-4f) << "a parked car keeps its height";
    EXPECT_NEAR(other->transform()->position().z, -5.0f, 1e-4f);
    EXPECT_NEAR(aside->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_FALSE(slot->gameObject()->activeSelf()) << "box sizing leaves the slot hidden until the park phase";
}

// A corner counts a solid body on the car layer only; the slot is parked only with all four.
TEST_F(ParkMission, ParkedOnlyWithFourCorners) {
    ParkZone* slot = MakeSlot({0, 0, 0});
    slot->ActivateColliders(true);
    Step();
    for (int covered = 0; covered <= 4; ++covered) {
        CoverCorners(*slot, covered);
        Step();
        EXPECT_EQ(slot->Parked(), covered == 4) << covered << " corners";
    }
    slot->ResetColliders();
    Step();
    EXPECT_FALSE(slot->Parked());

    // Through the physics: a trigger or a body on another layer over a corner does not cover it.
    engine::GameObject* corner = slot->Colliders()[0]->gameObject();
    struct Case {
        const char* name;
        int layer;
        bool trigger;
        bool covers;
    };
    const Case cases[] = {{"car body", kCarLayer, false, true}, {"car layer trigger", kCarLayer, true, false},
                          {"parked car", kParkedLayer, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* box = MakeBox(c.name, corner->transform()->position(), {0.5f, 0.5f, 0.5f}, c.layer);
        box->GetComponent<engine::BoxCollider>()->SetIsTrigger(c.trigger);
        box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);  // a car is a moving body
        Step(2);
        EXPECT_EQ(slot->Colliders()[0]->Collided(), c.covers);
        box->transform()->SetPosition({50, 0, 50});
        Step(2);
        EXPECT_FALSE(slot->Colliders()[0]->Collided()) << "leaving clears the corner";
        engine::Object::DestroyImmediate(box);
    }
}

// The route first, then the park phase on the one slot drawn: covered in neutral the mission waits
// for park gear, wins on the first frame in park, and leaving the slot clears the wait.
TEST_F(ParkMission, WonOnlyWhenTheSlotIsCoveredWithParkEngaged) {
    engine::Random source(7);
    engine::Random* previous = engine::Random::SetGlobal(&source);
    MissionPark* mission = MakeMission("MissionPark", 2, 3);
    engine::Random::SetGlobal(previous);
    ASSERT_NE(mission, nullptr);
    ParkZone* slot = mission->ChosenParkZone();
    ASSERT_NE(slot, nullptr);
    for (const auto& zone : mission->ParkZones()) EXPECT_FALSE(zone->gameObject()->activeSelf()) << "every slot hidden";
    CarController* car = MakeCar();
    auto* compass = engine::GameObject::Create("CardinalPoints")->AddComponent<CardinalPoints>();
    Step();  // the car is taken
    mission->SetInitated(true);
    EXPECT_EQ(mission->GetObjetivePosition(), mission->Checkpoints()[0]->transform()->position());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(mission->Parking());
        mission->Checkpoints()[static_cast<std::size_t>(i)]->SetPassed(true);
        Step();
    }
    ASSERT_TRUE(mission->Parking()) << "the route is done: the park phase";
    for (const auto& zone : mission->ParkZones())
        EXPECT_EQ(zone->gameObject()->activeSelf(), zone.Get() == slot) << "only the chosen slot is shown";
    EXPECT_EQ(mission->GetObjetivePosition(), slot->transform()->position());
    EXPECT_EQ(mission->GetObjetiveTransform(), nullptr);
    Step();
    EXPECT_EQ(compass->parkTransform(), slot->transform()) << "the guidance arrow aims at the chosen slot";

    CoverCorners(*slot, 4);
    Step(2);
    EXPECT_TRUE(mission->WaitingParkGear());
    EXPECT_FALSE(mission->Finished()) << "covered in neutral: waiting for park";
    CoverCorners(*slot, 3);
    Step(2);
    EXPECT_FALSE(mission->WaitingParkGear()) << "leaving the slot clears the wait";
    car->_isParkReady = true;
    Step(2);
    EXPECT_FALSE(mission->Finished()) << "park gear outside the slot wins nothing";
    CoverCorners(*slot, 4);
    Step(2);
    EXPECT_TRUE(mission->Finished());
    EXPECT_FALSE(mission->Lost());
    EXPECT_EQ(mission->Prize(), ePrize::gold);
}

// The truck's slot is its last direct child with a slot; a template with no slot logs, runs out of
// time and is lost, and never reaches for a missing slot; a template with no checkpoint parks at once.
TEST_F(ParkMission, TruckSlotsAndTemplatesWithoutSlotOrCheckpoint) {
    MissionPark* truck = MakeMission("MissionTruck", 1, 2);
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(truck->ChosenParkZone(), nullptr);
    EXPECT_EQ(truck->ChosenParkZone()->name(), "Slot1");
    engine::Object::DestroyImmediate(truck->gameObject());

    MissionPark* noSlot = MakeMission("MissionPark", 0, 0);
    ASSERT_NE(noSlot, nullptr);
    EXPECT_EQ(noSlot->ChosenParkZone(), nullptr);
    EXPECT_TRUE(noSlot->Parking());
    CarController* car = MakeCar();
    car->_isParkReady = true;
    Step();
    noSlot->SetInitated(true);
    Step(60 * 61);
    EXPECT_TRUE(noSlot->Finished());
    EXPECT_TRUE(noSlot->Lost()) << "nothing to park in: the clock runs out";
    EXPECT_EQ(noSlot->GetObjetivePosition(), engine::Vector3(0.0f));
    engine::Object::DestroyImmediate(noSlot->gameObject());

    MissionPark* direct = MakeMission("MissionPark", 0, 1);
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(direct->Parking());
    game.car = nullptr;
    MakeCar();
    Step(2);
    EXPECT_TRUE(direct->ChosenParkZone()->gameObject()->activeSelf()) << "shown from the start";
}

// The parking view: on within the detection distance and 2 m of height, off again beyond either;
// each change once.
TEST_F(ParkMission, TheParkingViewFollowsTheCarsDistanceAndLevel) {
    CarController* car = MakeCar();
    engine::GameObject* rig = engine::GameObject::Create("Cameras");
    auto* camera = rig->AddComponent<engine::Camera>();
    auto* cameras = rig->AddComponent<CarCamerasController>();
    game.cameras = cameras;
    engine::GameObject* slot = engine::GameObject::Create("Slot");
    slot->transform()->SetPosition({0, 0, 0});
    engine::GameObject* anchor = engine::GameObject::Create("ParkCamera");
    anchor->transform()->SetParent(slot->transform(), false);
    auto* view = anchor->AddComponent<ParkCameraCollider>();
    view->distanceDetection = 12.0f;
    struct Case {
        engine::Vector3 at;
        bool parking;
    };
    const Case cases[] = {
        {{0, 0, 20}, false},  {{0, 0, 11.9f}, true}, {{3, 1.9f, 5}, true},  {{0, 2.5f, 0}, false},
        {{0, 1.5f, 0}, true}, {{12, 0, 0}, false},   {{8, 0, 8}, true},     {{0, 0, 30}, false},
    };
    for (const Case& c : cases) {
        car->transform()->SetPosition(c.at);
        Step();
        EXPECT_EQ(view->Parking(), c.parking) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        EXPECT_EQ(cameras->Parking(), c.parking);
        EXPECT_EQ(camera->grayscale(), c.parking) << "the picture itself turns grey";
    }
}
