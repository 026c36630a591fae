// The 3D guidance arrow: the compass pick and the 50 m rule, the tilt bands, hidden until the
// count-down ends and pointing the right way on its first frame, and stopped by the run's end.
#include <gtest/gtest.h>

#include <cmath>

#include "city/CardinalPoints.h"
#include "core/GameMessenger.h"
#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "missions/LookCheckpoint.h"
#include "missions/Mission.h"
#include "tests/missions/MissionFixture.h"
#include "vehicle/ArrowRotAndPos.h"

namespace {

// Builds a small scene by hand and checks the guidance arrow against it: which compass point
// LookCheckpoint picks, when it leaves that point for the objective, and how ArrowRotAndPos turns
// and hides. The mission subclass gives the arrow an objective that a test can move or take away.
// The fixture links compass, car, arrow and mission, then the tests place the target, broadcast
// CountDownEnds and read the result. Two static flags are shared by all of this, so they are reset
// around each test. The rule tests at the top call static functions and need no scene.
class TargetMission : public Mission {
public:
    static void Reflect(engine::TypeBuilder<TargetMission>& type) { type.Inherit<Mission>(); }
    // Null stands for a mission without an objective transform; GetObjetivePosition then answers
    // the origin, which one test uses as its goal.
    engine::Transform* target = nullptr;
    engine::Vector3 GetObjetivePosition() override { return target ? target->position() : engine::Vector3(0.0f); }
    engine::Transform* GetObjetiveTransform() override { return target; }
};

// Turns +Z by the rotation and measures it from north towards east, in 0..360. A quarter turn to
// the left gives v = (-1, 0, 0), so atan2 yields -90 and the result is 270.
float YawDegrees(const engine::Quaternion& q) {
    const engine::Vector3 v = q * engine::Vector3(0, 0, 1);
    float y = glm::degrees(std::atan2(v.x, v.z));
    return y < 0 ? y + 360 : y;
}

// The city's compass (points on the edges of the ±800 m map square), the arrow holder with its
// model, the player's car at the origin facing north, and a Checkpoint run.
class GuidanceArrow : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // The mission document written below names this class, so it has to be registered before
        // CreateMission runs.
        MissionsComponents::RegisterMission<TargetMission>("TargetMission");
        auto* compassObject = engine::GameObject::Create("CardinalPoints");
        compass = compassObject->AddComponent<CardinalPoints>();
        // Pairs each compass field with its place, so one loop can create the eight points and
        // wire them.
        const std::pair<engine::Ref<engine::Transform>*, engine::Vector3> points[] = {
            {&compass->northPoint, {0, 0, 800}},      {&compass->northEastPoint, {800, 0, 800}},
            {&compass->northWestPoint, {-800, 0, 800}}, {&compass->eastPoint, {800, 0, 0}},
            {&compass->southPoint, {0, 0, -800}},      {&compass->southEastPoint, {800, 0, -800}},
            {&compass->southWestPoint, {-800, 0, -800}}, {&compass->westPoint, {-800, 0, 0}}};
        for (const auto& [field, at] : points) {
            auto* go = engine::GameObject::Create("Point", compassObject->transform());
            go->transform()->SetPosition(at);
            *field = go->transform();
        }
        car = engine::GameObject::Create("Car");
        game.car = car;
        auto* holder = engine::GameObject::Create("GuidanceArrow");
        look = holder->AddComponent<LookCheckpoint>();
        auto* arrowObject = engine::GameObject::Create("Arrow", holder->transform());
        model = engine::GameObject::Create("Model", arrowObject->transform());
        arrow = arrowObject->AddComponent<ArrowRotAndPos>();
        arrow->arrowModel = model;
        arrow->rotationSpeed = 6.0f;
        // Starts switched off, so an active arrow in a test was switched on by the code under
        // test.
        arrowObject->SetActive(false);
        target = engine::GameObject::Create("Objective")->transform();
        WriteAsset("m/Checkpoint0.json", MissionDocument("Checkpoint0", "TargetMission", 0, {}));
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Checkpoint", 1}}));
        catalogue->LoadStates();
        game.missions = catalogue.get();
        catalogue->MissionInfo = {eMission::Checkpoint, 0};
        catalogue->CreateMission();
        mission = dynamic_cast<TargetMission*>(catalogue->MissionInstance());
        mission->target = target;
        // Both flags are static and outlive a test, so a value left by an earlier one would change
        // this run.
        LookCheckpoint::hasEnd = false;
        ArrowRotAndPos::hiddenArrow = false;
        // Comes after the target and the flags are set, so this step already sees the finished
        // scene.
        Step();
    }
    void TearDown() override {
        LookCheckpoint::hasEnd = false;
        ArrowRotAndPos::hiddenArrow = false;
        MissionFixture::TearDown();
    }
    /// The arrow's turn relative to the car, degrees 0..360.
    float ArrowYaw() const { return YawDegrees(arrow->transform()->localRotation()); }

    CardinalPoints* compass = nullptr;
    engine::GameObject* car = nullptr;
    LookCheckpoint* look = nullptr;
    ArrowRotAndPos* arrow = nullptr;
    engine::GameObject* model = nullptr;
    engine::Transform* target = nullptr;
    // The fixture owns the catalogue and game.missions is handed the bare pointer, so it has to
    // stay alive while the scene is stepped.
    std::unique_ptr<MissionScriptable> catalogue;
    TargetMission* mission = nullptr;
};

}  // namespace

// The tilt applies strictly inside 20 degrees of 90, 180 and 270, and not around 0. At 70 there is
// none, at 70.5 the roll is -30; at 160.5 the pitch is 45. Yaws outside 0..360 wrap first: -90
// counts as 270 and 450 as 90.
TEST(GuidanceArrowRules, TiltBandsOfTheArrowsYaw) {
    const struct {
        float yaw, pitch, roll;
    } cases[] = {{0, 0, 0},     {45, 0, 0},    {70, 0, 0},    {70.5f, 0, -30}, {90, 0, -30}, {109.5f, 0, -30},
                 {110, 0, 0},   {160, 0, 0},   {160.5f, 45, 0}, {180, 45, 0},  {199.5f, 45, 0}, {200, 0, 0},
                 {250.5f, 0, 30}, {270, 0, 30}, {289.5f, 0, 30}, {290, 0, 0},  {-90, 0, 30},  {450, 0, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        const glm::vec2 tilt = ArrowRotAndPos::Tilt(c.yaw, 20, 30, 45);
        EXPECT_EQ(tilt.x, c.pitch);
        EXPECT_EQ(tilt.y, c.roll);
    }
}

// The result is an index into this array: the four main directions first, then the diagonals. For
// (200, 0, -500) the bearing is about 21.8 degrees off south and 23.2 off south-east, so south (2)
// wins narrowly. An objective at the origin has no direction, all points tie and index 0 is kept.
TEST(GuidanceArrowRules, BestCompassPointIsTheClosestInAngleFirstOfEquals) {
    const std::array<engine::Vector3, 8> points = {engine::Vector3(0, 0, 800),    engine::Vector3(800, 0, 0),
                                                   engine::Vector3(0, 0, -800),   engine::Vector3(-800, 0, 0),
                                                   engine::Vector3(800, 0, 800),  engine::Vector3(-800, 0, 800),
                                                   engine::Vector3(800, 0, -800), engine::Vector3(-800, 0, -800)};
    const struct {
        engine::Vector3 objective;
        int want;
    } cases[] = {{{10, 0, 300}, 0}, {{300, 0, 250}, 4}, {{-300, 0, -290}, 7}, {{-300, 0, 10}, 3},
                 {{0, 0, 0}, 0}, {{200, 0, -500}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(LookCheckpoint::BestCompassPoint(points, engine::Vector3(0), c.objective), c.want);
    }
}

TEST_F(GuidanceArrow, HiddenUntilTheCountDownEndsThenRightOnItsFirstFrame) {
    target->SetPosition({300, 0, 250});  // far: the north-east point leads
    Step(30);
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "hidden through the count-down";
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    // The objective itself bears about 50 degrees, but it is some 390 m away, so the arrow shows
    // the exact 45 of point 4. No step runs between the broadcast and these checks: the arrow must
    // be turned as it is switched on, not eased round later.
    EXPECT_EQ(look->Direction(), 4);
    EXPECT_NEAR(ArrowYaw(), 45.0f, 0.01f) << "the first frame already points north-east";
    Step();
    EXPECT_NEAR(ArrowYaw(), 45.0f, 0.01f);
}

// Both targets bear 30 degrees and differ only in distance. The compass pick is 4 either way; what
// changes is whether the arrow follows it.
TEST_F(GuidanceArrow, PointsAtTheObjectiveWithin50MetresElseAtTheBestCompassPoint) {
    const struct {
        float distance;
        float wantYaw;
    } cases[] = {{49.0f, 30.0f}, {51.0f, 45.0f}};  // at 51 m the north-east point is 15 degrees off, north 30
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const float a = glm::radians(30.0f);
        // Measured from the arrow over the car, as the rule is.
        target->SetPosition({std::sin(a) * c.distance, look->height, std::cos(a) * c.distance});
        GameMessenger::Broadcast(GameMessageType::CountDownEnds);
        EXPECT_EQ(look->Direction(), 4);
        // Leaves the eased turn time to settle, and the half degree of tolerance covers what
        // remains of it.
        Step(120);
        EXPECT_NEAR(ArrowYaw(), c.wantYaw, 0.5f);
    }
}

TEST_F(GuidanceArrow, WithoutAnObjectiveTransformOrParkTargetTheCompassLeads) {
    mission->target = nullptr;  // the objective is the origin, with no transform
    // 300 m south of the origin, so the objective lies due north and beyond the 50 m rule.
    car->transform()->SetPosition({0, 0, -300});
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    Step();
    EXPECT_EQ(look->Direction(), 0);
    EXPECT_NEAR(ArrowYaw(), 0.0f, 0.5f) << "north, toward the origin";
    // A park target takes over where there is no objective transform.
    auto* park = engine::GameObject::Create("Park")->transform();
    // Due east of the car at 40 m. From here the east compass point bears about 69 degrees, so a
    // yaw of 90 shows that the arrow points at the park target itself.
    park->SetPosition({40, 0, -300});
    compass->SetPositionOfPark(park);
    Step(120);
    EXPECT_NEAR(ArrowYaw(), 90.0f, 1.0f);
}

TEST_F(GuidanceArrow, TheMirrorHidesTheModelAndTheRunsEndSwitchesTheArrowOff) {
    target->SetPosition({0, 0, 300});
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    // The flag is read while the scene steps, so each change needs a step before the model is
    // checked.
    ArrowRotAndPos::hiddenArrow = true;
    Step();
    EXPECT_FALSE(model->activeSelf());
    ArrowRotAndPos::hiddenArrow = false;
    Step();
    EXPECT_TRUE(model->activeSelf());
    // Set by hand in place of a finished run; the next step has to notice it and switch the arrow
    // off.
    LookCheckpoint::hasEnd = true;
    Step();
    EXPECT_FALSE(look->Active());
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    // The next count-down brings it back.
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    // Checked without a step in between, so handling the message must itself clear the flag and
    // switch the arrow on.
    EXPECT_FALSE(LookCheckpoint::hasEnd);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
}
