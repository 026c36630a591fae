#include <gtest/gtest.h>

#include <vector>

#include "city/AICarScript.h"
#include "core/GameMessenger.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiImage.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CrashCameraFX.h"
#include "vehicle/GlassEffect.h"
#include "vehicle/GlassesInputCheck.h"
#include "vehicle/HudGame.h"

namespace {

/// The crash reports of the bus, by argument, in order.
class CrashReports {
public:
    CrashReports() { GameMessenger::AddListener(GameMessageType::UpdateCrash, this, &CrashReports::Crash); }
    ~CrashReports() { GameMessenger::RemoveListener(GameMessageType::UpdateCrash, this, &CrashReports::Crash); }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    std::vector<int> seen;

private:
    void Crash(int against) { seen.push_back(against); }
    engine::LifetimeToken _lifetime;
};

/// The starter car with crash detection, and the things it runs into: a wall, traffic cars and a
/// race opponent (inactive objects: only their components' presence matters to the classification).
class CarCollisionTest : public vehicletest::CarWorld {
protected:
    CarCollisionTest() {
        car = SpawnCar("carGolf");
        collision = car->gameObject()->AddComponent<CarCollision>();
        wall = Thing("Wall");
        trafficA = Thing("Traffic A");
        trafficA->AddComponent<AICarScript>();
        trafficB = Thing("Traffic B");
        trafficB->AddComponent<AICarScript>();
        opponent = Thing("Opponent");
        opponent->AddComponent<CarController>()->setIsOpponentCar(true);
        Run(0.1f);
    }
    ~CarCollisionTest() override { engine::Time::SetTimeScale(1.0f); }

    static engine::GameObject* Thing(const char* name) {
        engine::GameObject* thing = engine::GameObject::Create(name);
        thing->SetActive(false);
        return thing;
    }

    /// A contact with `other` at `speed` m/s, its one normal along `normal`.
    void Hit(engine::GameObject* other, float speed, engine::Vector3 normal = {0, 0, 1}) {
        engine::Collision contact;
        contact.gameObject = other;
        contact.transform = other->transform();
        contact.relativeVelocity = {0, 0, speed};
        contact.contacts.push_back({car->transform()->position(), normal});
        car->gameObject()->SendCollision(engine::ContactPhase::Enter, contact);
    }

    CarController* car = nullptr;
    CarCollision* collision = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* trafficA = nullptr;
    engine::GameObject* trafficB = nullptr;
    engine::GameObject* opponent = nullptr;
};

// |relative velocity| x 0.05 / strength, added up and held at 1.
TEST_F(CarCollisionTest, DamageGrowsWithSpeedAndFallsWithStrengthUpToAWreck) {
    const struct {
        float speed, strength, last, total;
    } cases[] = {{20, 10, 0.1f, 0.1f}, {20, 5, 0.2f, 0.3f}, {40, 5, 0.4f, 0.7f}, {100, 5, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        car->SetStrength(c.strength);
        Hit(wall, c.speed);
        EXPECT_FLOAT_EQ(collision->LastCollisionFactor(), c.last) << c.speed << " m/s, strength " << c.strength;
        EXPECT_FLOAT_EQ(collision->CollidedFactor(), c.total);
        EXPECT_TRUE(collision->InCollision());
        Run(1.1f);  // past the one-second hold
        EXPECT_FALSE(collision->InCollision());
    }
}

// After a counted contact nothing counts for a second; the same traffic car hit twice counts and
// reports once; a race opponent is reported but costs nothing; slow motion ignores everything.
TEST_F(CarCollisionTest, WhatCountsAndWhatIsReported) {
    CrashReports reports;
    car->SetStrength(10);
    Hit(trafficA, 20);
    Hit(wall, 20);  // within the hold: ignored
    Run(0.2f);
    EXPECT_EQ(reports.seen, std::vector<int>{1}) << "reported 0.1 s later, against a traffic car";
    EXPECT_FLOAT_EQ(collision->CollidedFactor(), 0.1f);

    Run(1.0f);
    Hit(trafficA, 20);  // the same car again
    Run(1.2f);
    EXPECT_EQ(collision->IaCarsCollided(), 1);
    EXPECT_EQ(reports.seen.size(), 1u);
    EXPECT_FLOAT_EQ(collision->CollidedFactor(), 0.2f) << "it still damages";

    Hit(opponent, 20);
    Run(1.2f);
    EXPECT_FLOAT_EQ(collision->CollidedFactor(), 0.2f) << "opponents cost no damage";
    Hit(wall, 20);
    Run(1.2f);
    Hit(trafficB, 20);
    Run(1.2f);
    EXPECT_EQ(reports.seen, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(collision->IaCarsCollided(), 2);

    for (float scale : {0.5f, 0.0001f}) {
        engine::Time::SetTimeScale(scale);
        Hit(trafficA, 50);
        engine::Time::SetTimeScale(1.0f);
        Run(1.2f);
    }
    EXPECT_EQ(reports.seen.size(), 4u) << "slow motion and pause are ignored";
    EXPECT_EQ(collision->IaCarsCollided(), 2);
    EXPECT_FLOAT_EQ(collision->CollidedFactor(), 0.4f) << "the wall and the second traffic car only";
}

// A contact counts when the car is tipped past 45 degrees, or when a contact normal is no steeper
// than it is long along z: the ground under an upright car never counts.
TEST(CarCollisionRules, ValidContacts) {
    const struct {
        float pitch, roll;
        engine::Vector3 normal;
        bool valid;
    } cases[] = {
        {0, 0, {0, 1, 0}, false},      {0, 0, {0, 0, 1}, true},     {0, 0, {0, 0.7f, -0.7f}, true},
        {0, 0, {0, 0.8f, 0.6f}, false}, {0, 0, {1, 0, 0}, true},     {0, 50, {0, 1, 0}, true},
        {0, 310, {0, 1, 0}, true},     {0, 315, {0, 1, 0}, false},  {46, 0, {0, 1, 0}, true},
        {0, 180, {0, 1, 0}, true},
    };
    for (const auto& c : cases) {
        engine::Collision contact;
        contact.contacts.push_back({{0, 0, 0}, c.normal});
        EXPECT_EQ(CarCollision::IsValidContact(c.pitch, c.roll, contact), c.valid)
            << "pitch " << c.pitch << " roll " << c.roll << " normal " << c.normal.x << "," << c.normal.y << ","
            << c.normal.z;
    }
}

// A traffic car that leaves the detector untouched is one overtake; one the player hit is none.
TEST_F(CarCollisionTest, TrafficLeavingTheDetectorUntouchedIsOneOvertake) {
    int overtakes = 0;
    AICarDetector::SetOvertakeListener([&] { ++overtakes; });
    engine::GameObject* detector = engine::GameObject::Create("AICarDetector", car->transform());
    auto* box = detector->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    detector->AddComponent<AICarDetector>();

    auto makeTraffic = [](const char* name, const engine::Vector3& at) {
        engine::GameObject* traffic = engine::GameObject::Create(name);
        traffic->transform()->SetPosition(at);
        auto* body = traffic->AddComponent<engine::BoxCollider>();
        traffic->AddComponent<AICarScript>();
        return body;
    };
    engine::BoxCollider* passed = makeTraffic("Passed", {50, 0.5f, 0});
    engine::BoxCollider* hit = makeTraffic("Hit", {-50, 0.5f, 0});
    Run(0.1f);

    // The one that was hit got its body first and then the blow from the player's car.
    hit->GetComponent<AICarScript>()->addRigidbody();
    Run(0.05f);
    engine::Collision blow;
    blow.gameObject = car->gameObject();
    blow.relativeVelocity = {0, 0, 10};
    hit->gameObject()->SendCollision(engine::ContactPhase::Enter, blow);

    // Reading the hit clears it: the same car passed again later is an overtake.
    const struct {
        engine::BoxCollider* leaving;
        int overtakesAfter;
    } exits[] = {{passed, 1}, {hit, 1}, {hit, 2}};
    for (const auto& e : exits) {
        detector->SendTrigger(engine::ContactPhase::Exit, *e.leaving);
        EXPECT_EQ(overtakes, e.overtakesAfter) << e.leaving->name();
    }
    AICarDetector::SetOvertakeListener(nullptr);
}

}  // namespace

namespace {

// A crash flash starts as strong as the crash (five times its damage, at most opaque) and fades;
// the next crash flashes again only once the car has left the previous contact.
TEST_F(CarCollisionTest, CrashFlashFollowsTheCrashesOfThePlayersCar) {
    HudGame::Services().playerCar = [this] { return car; };
    engine::GameObject* hud = engine::GameObject::Create("CrashFX");
    auto* image = hud->AddComponent<engine::UiImage>();
    auto* flash = hud->AddComponent<CrashCameraFX>();
    flash->_imageCrash = image;
    flash->CarInitialized();
    EXPECT_EQ(image->color.a, 0.0f);

    car->SetStrength(10);
    Hit(wall, 60);  // 0.3 of damage: 1.5, held at opaque
    Run(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(flash->Opacity(), 1.0f);
    Run(0.25f);
    EXPECT_LT(flash->Opacity(), 0.1f);
    EXPECT_FLOAT_EQ(image->color.a, flash->Opacity()) << "the image shows the fading opacity";
    EXPECT_FLOAT_EQ(CrashCameraFX::StartOpacity(0.1f), 0.5f);

    flash->ActiveCrashFX(false);
    EXPECT_EQ(image->color.a, 0.0f);
    Run(1.1f);
    Hit(wall, 60);
    Run(0.1f);
    EXPECT_EQ(image->color.a, 0.0f) << "an unbound flash stays dark";
    HudGame::Reset();
}

}  // namespace

namespace {

// The special button pressed twice within the double-tap time shatters the left window: its
// pieces show, the burst stays where it happened and the car is pushed; one press does nothing.
TEST_F(CarCollisionTest, SpecialButtonTwiceShattersTheLeftWindow) {
    auto window = [this](const char* name) {
        engine::GameObject* glass = engine::GameObject::Create(name, car->transform());
        auto* effect = glass->AddComponent<GlassEffect>();
        engine::GameObject* pieces = engine::GameObject::Create("Pieces", glass->transform());
        pieces->SetActive(false);
        effect->_glasses = pieces;
        engine::GameObject* burst = engine::GameObject::Create("Burst", glass->transform());
        burst->transform()->SetLocalPosition({-1, 1, 0});
        effect->_particles = burst;
        return effect;
    };
    GlassEffect* left = window("WindowLeft");
    GlassEffect* right = window("WindowRight");
    auto* check = car->gameObject()->AddComponent<GlassesInputCheck>();
    check->_shatteredGlassesLeft = left->gameObject();
    check->_shatteredGlassesRight = right->gameObject();
    check->_timeDoubleTap = 0.3f;
    Run(0.5f);

    // One press, then the time runs out.
    controls->special = true;
    Run(1.0f / 60.0f);
    controls->special = false;
    Run(0.5f);
    EXPECT_FALSE(check->IsShattered());

    const engine::Vector3 before = car->CarRigidbody()->velocity();
    for (int press = 0; press < 2; ++press) {
        controls->special = true;
        Run(1.0f / 60.0f);
        controls->special = false;
        Run(2.0f / 60.0f);
    }
    Run(0.1f);
    EXPECT_TRUE(check->IsShattered());
    EXPECT_TRUE(left->_glasses->activeSelf());
    EXPECT_FALSE(right->_glasses->activeSelf());
    EXPECT_EQ(left->_particles->transform()->parent(), nullptr) << "the burst stays behind";
    EXPECT_GT(glm::length(car->CarRigidbody()->velocity() - before), 0.1f) << "the burst pushes the car";
}

}  // namespace
