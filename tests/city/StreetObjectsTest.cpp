// The city's objects that react to the player's car: lamp posts and barriers that fall when hit
// fast enough, the lake that brakes, the world's limits that end the run, and the start marker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "city/BarrierController.h"
#include "city/CityLayers.h"
#include "city/LakeController.h"
#include "city/LampPostController.h"
#include "city/LimitsController.h"
#include "city/PlayerSpawnPoint.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/city/CityTestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class StreetObjects : public citytest::CityWorld {
public:
    void OnLamppost(int value) { lampposts += value; }
    void OnSwimming() { ++swims; }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

protected:
    StreetObjects() {
        GameMessenger::AddListener(GameMessageType::lamppost, this, &StreetObjects::OnLamppost);
        GameMessenger::AddListener(GameMessageType::swimmingCar, this, &StreetObjects::OnSwimming);
    }
    ~StreetObjects() override {
        GameMessenger::RemoveListener(GameMessageType::lamppost, this, &StreetObjects::OnLamppost);
        GameMessenger::RemoveListener(GameMessageType::swimmingCar, this, &StreetObjects::OnSwimming);
        Configuration::Instance().IsFallInWater = false;
    }

    /// A standing object at the origin: `T` on a trigger box 0.6 x 6 x 0.6 m.
    template <class T> T* Standing(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(CityLayers::kCityObjects);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({0.6f, 6.0f, 0.6f});
        box->SetCenter({0.0f, 3.0f, 0.0f});
        box->SetIsTrigger(true);
        return o->AddComponent<T>();
    }
    /// A car tagged "Car" 6 m south of the origin driving north at `speed` m/s, without gravity so
    /// nothing but the hit changes its speed; `withBody` false leaves its collider without a body.
    GameObject* CarTowardOrigin(float speed, bool withBody = true) {
        GameObject* car = GameObject::Create("Car");
        car->SetTag(std::string(CityTags::kCar));
        car->SetLayer(CityLayers::kPlayerCar);
        car->transform()->SetPosition({0.0f, 1.0f, -6.0f});
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
        if (withBody) {
            auto* body = car->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetMass(1200.0f);
            body->SetVelocity({0.0f, 0.0f, speed});
        }
        return car;
    }

    int lampposts = 0, swims = 0;
    engine::LifetimeToken _lifetime;
};

// Above the threshold (strictly) the object falls: it gets a body, is collided for good, and a
// lamp post raises one `lamppost` and is gone 5 s later; at the threshold it stands, solid for 5 s
// and then a trigger again.
TEST_F(StreetObjects, LampPostsAndBarriersFallOnlyAboveTheirSpeed) {
    struct Case {
        bool lampPost;
        float speed;
        bool falls;
    };
    const Case cases[] = {{true, 8.0f, false}, {true, 8.1f, true}, {false, 3.0f, false}, {false, 3.1f, true}};
    for (const Case& c : cases) {
        lampposts = 0;
        KnockDownObject* object = c.lampPost ? static_cast<KnockDownObject*>(Standing<LampPostController>("LampPost"))
                                             : Standing<BarrierController>("Barrier");
        engine::Ref<GameObject> post(object->gameObject());
        GameObject* car = CarTowardOrigin(c.speed);
        // Long enough for the slowest car to reach the post.
        Step(120);
        const std::string label = (c.lampPost ? "lamp post at " : "barrier at ") + std::to_string(c.speed);
        ASSERT_TRUE(post) << label;
        EXPECT_EQ(object->collided(), c.falls) << label;
        auto* body = post->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body != nullptr, c.falls) << label;
        if (body && !c.lampPost) {
            EXPECT_FLOAT_EQ(body->mass(), 20.0f) << "the barrier's own mass";
        }
        EXPECT_FALSE(post->GetComponent<engine::BoxCollider>()->isTrigger()) << label << ": solid after the touch";
        EXPECT_EQ(lampposts, c.lampPost && c.falls ? 1 : 0) << label;
        engine::Object::DestroyImmediate(car);
        Step(60 * 5 + 10);
        if (c.lampPost && c.falls) {
            EXPECT_FALSE(post) << label << ": a fallen lamp post is gone after 5 s";
        } else {
            ASSERT_TRUE(post) << label;
            EXPECT_EQ(post->GetComponent<engine::BoxCollider>()->isTrigger(), !c.falls) << label;
            engine::Object::DestroyImmediate(post.Get());
        }
        EXPECT_EQ(lampposts, c.lampPost && c.falls ? 1 : 0) << label << ": once";
    }
}

// A collider without a body has no speed to read: the post ignores it and stays a trigger; so
// does it for anything not tagged "Car".
TEST_F(StreetObjects, ALampPostIgnoresATouchItCannotMeasure) {
    for (bool withBody : {false, true}) {
        auto* post = Standing<LampPostController>("LampPost");
        GameObject* car = CarTowardOrigin(20.0f, withBody);
        if (withBody) car->SetTag(std::string(CityTags::kAI));
        for (int f = 0; f < 30; ++f) {
            if (!withBody) car->transform()->SetPosition(car->transform()->position() + Vector3(0.0f, 0.0f, 0.4f));
            Step();
        }
        EXPECT_FALSE(post->collided());
        EXPECT_TRUE(post->GetComponent<engine::BoxCollider>()->isTrigger());
        EXPECT_EQ(lampposts, 0);
        engine::Object::DestroyImmediate(car);
        engine::Object::DestroyImmediate(post->gameObject());
        Step();
    }
}

// In the lake a car at 5 m/s keeps its speed, a faster one loses 5 % a frame; out of it, nothing.
TEST_F(StreetObjects, TheLakeBrakesFasterCars) {
    GameObject* lake = GameObject::Create("Lake");
    lake->SetLayer(CityLayers::kCityObjects);
    auto* box = lake->AddComponent<engine::BoxCollider>();
    box->SetSize({200.0f, 4.0f, 200.0f});
    box->SetIsTrigger(true);
    auto* water = lake->AddComponent<LakeController>();
    for (float speed : {5.0f, 12.0f}) {
        GameObject* car = CarTowardOrigin(speed);
        engine::Ref<GameObject> held(car);
        TrafficContext::SetPlayerCar([held] { return held ? held->transform() : nullptr; });
        auto* body = car->GetComponent<engine::Rigidbody>();
        Step(3);
        ASSERT_TRUE(water->braking()) << speed;
        body->SetVelocity({0.0f, 0.0f, speed});
        Step();
        const float expected = speed > LakeController::kKeptSpeed ? speed * LakeController::kBrakeFactor : speed;
        EXPECT_NEAR(glm::length(body->velocity()), expected, 0.01f) << speed;
        // Carried out of the water: braking ends.
        car->transform()->SetPosition({0.0f, 1.0f, 400.0f});
        Step(2);
        body->SetVelocity({0.0f, 0.0f, speed});
        Step();
        EXPECT_FALSE(water->braking());
        EXPECT_NEAR(glm::length(body->velocity()), speed, 0.01f) << speed << " out of the water";
        engine::Object::DestroyImmediate(car);
        Step();
    }
}

// The world's limits: a car falling in raises `swimmingCar` and marks the fall once, however many
// of its colliders enter; without a run nothing happens.
TEST_F(StreetObjects, TheWorldsLimitsEndTheRunOncePerFall) {
    GameObject* sea = GameObject::Create("Limit");
    sea->SetLayer(CityLayers::kCityObjects);
    auto* box = sea->AddComponent<engine::BoxCollider>();
    box->SetSize({100.0f, 10.0f, 100.0f});
    box->SetIsTrigger(true);
    sea->AddComponent<LimitsController>();
    int falls = 0;
    bool falling = false;
    for (bool run : {false, true}) {
        if (run)
            TrafficContext::SetFallIntoWater([&] {
                if (falling) return false;
                falling = true;
                ++falls;
                return true;
            });
        GameObject* car = CarTowardOrigin(0.0f);
        // A second collider of the same car.
        GameObject* wheel = GameObject::Create("Wheel");
        wheel->SetTag(std::string(CityTags::kCar));
        wheel->transform()->SetParent(car->transform(), false);
        wheel->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        Step(5);
        EXPECT_EQ(swims, run ? 1 : 0);
        EXPECT_EQ(falls, run ? 1 : 0);
        EXPECT_EQ(Configuration::Instance().IsFallInWater, run);
        engine::Object::DestroyImmediate(car);
        Step();
    }
}

// The start marker stands at the stored last position, by default (1.3, 0, 80).
TEST_F(StreetObjects, TheStartMarkerFollowsTheStoredPosition) {
    struct Case {
        bool stored;
        float x, z;
        Vector3 expected;
    };
    const Case cases[] = {{false, 0.0f, 0.0f, {1.3f, 0.0f, 80.0f}},
                          {true, -250.0f, 412.5f, {-250.0f, 0.0f, 412.5f}},
                          {true, NAN, 10.0f, {1.3f, 0.0f, 80.0f}}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            engine::PlayerPrefs::SetFloat("SpawnX", c.x);
            engine::PlayerPrefs::SetFloat("SpawnZ", c.z);
        }
        GameObject* marker = GameObject::Create("PlayerStart");
        marker->transform()->SetPosition({5.0f, 3.0f, 5.0f});
        marker->AddComponent<PlayerSpawnPoint>();
        const Vector3 at = marker->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
        engine::Object::DestroyImmediate(marker);
    }
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace
