/*
 * Checks a ramp that the player's car can use up once. The fixture replaces the stored state with
 * a map from ramp id to live flag, and sums the values of the `ramp` messages it hears. A test
 * fills the map before building, because the new ramp takes its state from it, then carries a
 * kinematic body through the trigger and compares the ramp, the map and the sum.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "city/CityLayers.h"
#include "city/CityObjectsBuilder.h"
#include "city/CityObjectsLayout.h"
#include "city/RampController.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "tests/city/CityTestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Ramps : public citytest::CityWorld {
public:
    void OnRamp(int value) { events += value; }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

protected:
    Ramps() {
        // Reading through `live[id]` inserts false for an id not yet in the map, so a ramp that no
        // test has marked live counts as spent.
        TrafficContext::SetRampStore([this](int id) { return live[id]; }, [this](int id, bool on) { live[id] = on; });
        GameMessenger::AddListener(GameMessageType::ramp, this, &Ramps::OnRamp);
    }
    ~Ramps() override { GameMessenger::RemoveListener(GameMessageType::ramp, this, &Ramps::OnRamp); }

    /// The first ramp of the generated layout (an open field), built as the city builds it.
    RampController* BuildFirstRamp() {
        nlohmann::json ramps = CityObjectsLayout::Ramps(nlohmann::json::array());
        // Keeps element 0 only. The layout must hold at least one ramp, since `begin() + 1` is not
        // valid on an empty array.
        ramps.erase(ramps.begin() + 1, ramps.end());
        nlohmann::json roots = nlohmann::json::array();
        std::vector<CityObjectsBuilder::Collider> colliders;
        CityObjectsBuilder::Compose({{"ramps", ramps}}, roots, colliders);
        std::string error;
        auto document = engine::Template::FromJson("ramps", {{"name", "Ramps"}, {"objects", roots}}, &error);
        EXPECT_TRUE(document) << error;
        engine::World::ConstructionScope scope(*world);
        for (GameObject* root : document->InstantiateInto(engine::SceneManager::Instance().GetActiveScene()))
            CityObjectsBuilder::AddColliders(*root, colliders);
        // Searches by type rather than by name, so a ramp from an earlier build has to be
        // destroyed first or it could be returned instead.
        return GameObject::FindObjectOfType<RampController>();
    }
    /// A kinematic body tagged `tag` carried north through the ramp's trigger, 0.5 m a frame.
    void CarryThrough(const RampController& ramp, const char* tag) {
        const Vector3 foot = ramp.transform()->position();
        GameObject* car = GameObject::Create("Car");
        car->SetTag(std::string(tag));
        car->SetLayer(CityLayers::kPlayerCar);
        // Starts 3 m past the foot and ends at 18 m after 30 frames of 0.5 m. Being kinematic, the
        // body is not stopped by the solid deck.
        car->transform()->SetPosition(foot + Vector3(0.0f, 1.5f, 3.0f));
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
        car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        for (int f = 0; f < 30; ++f) {
            car->transform()->SetPosition(car->transform()->position() + Vector3(0.0f, 0.0f, 0.5f));
            Step();
        }
        engine::Object::DestroyImmediate(car);
        Step();
    }

    std::map<int, bool> live;
    int events = 0;
    engine::LifetimeToken _lifetime;
};

// The deck rises from the ground at the foot to the lip, a solid box the car drives up.
TEST_F(Ramps, TheDeckRisesFromTheFootToTheLip) {
    live[0] = true;
    RampController* ramp = BuildFirstRamp();
    ASSERT_NE(ramp, nullptr);
    ASSERT_TRUE(ramp->_ramp);
    engine::Transform* deck = ramp->_ramp->transform();
    const Vector3 foot = ramp->transform()->position();
    // In the deck's local space y = 0.5 is the top face and z = -0.5 and 0.5 are its ends, so
    // these are the top edges. A rise of 0.9 m over 6 m is a slope of about 8.5 degrees.
    const Vector3 low = deck->TransformPoint({0.0f, 0.5f, -0.5f}) - foot, high = deck->TransformPoint({0.0f, 0.5f, 0.5f}) - foot;
    EXPECT_NEAR(low.y, 0.0f, 0.01f);
    EXPECT_NEAR(low.z, 0.0f, 0.01f);
    EXPECT_NEAR(high.y, 0.9f, 0.01f);
    EXPECT_NEAR(high.z, 6.0f, 0.01f);
    auto* box = ramp->_ramp->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
}

// Driven through while live: spent, its deck gone, stored, one event; nothing more after that; a
// body not tagged "Car" and a ramp stored spent do nothing.
TEST_F(Ramps, SpentOnceByThePlayersCar) {
    struct Case {
        bool storedLive;
        const char* tag;
        bool spends;
    };
    const Case cases[] = {{true, "Car", true}, {true, "AI", false}, {false, "Car", false}};
    for (const Case& c : cases) {
        live.clear();
        live[0] = c.storedLive;
        events = 0;
        RampController* ramp = BuildFirstRamp();
        ASSERT_NE(ramp, nullptr);
        EXPECT_EQ(ramp->_ramp->activeSelf(), c.storedLive);
        CarryThrough(*ramp, c.tag);
        EXPECT_EQ(events, c.spends ? 1 : 0) << c.tag;
        EXPECT_EQ(live[0], c.storedLive && !c.spends) << "stored";
        EXPECT_EQ(ramp->isActive(), c.storedLive && !c.spends);
        EXPECT_EQ(ramp->_ramp->activeSelf(), c.storedLive && !c.spends);
        // In the "AI" case the ramp is still live here, so this pass spends it and the sum becomes
        // 1. In the first case the sum must stay at 1, and in the stored-spent case at 0.
        CarryThrough(*ramp, "Car");
        EXPECT_EQ(events, c.storedLive ? 1 : 0) << "once";
        engine::Object::DestroyImmediate(ramp->transform()->parent()->gameObject());
    }
}

}  // namespace
