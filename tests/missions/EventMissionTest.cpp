#include <memory>
#include <string>
#include <vector>

#include "city/AICarScript.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/BillsMission.h"
#include "missions/MissionBills.h"
#include "missions/MissionDrift.h"
#include "missions/MissionScreens.h"
#include "missions/MissionVelocity.h"
#include "missions/RewardMissionFreeRide.h"
#include "tests/missions/MissionFixture.h"
#include "ui/LanguageManager.h"
#include "vehicle/CarController.h"

namespace {

class EventMission : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        auto* storeObject = engine::GameObject::Create("Store");
        storeObject->AddComponent<KvLib::Store::StoragePrefs>();
        storeObject->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = storeObject->AddComponent<MyStore>();
        engine::GameObject* car = engine::GameObject::Create("Player");
        car->SetTag("Car");
        car->SetLayer(9);
        controller = car->AddComponent<CarController>();
        game.car = car;
    }

    /// An event mission of `component` from its template, started at once.
    template <class T> T* Make(const std::string& component, int number, float seconds, nlohmann::json fields = {}) {
        if (fields.is_null()) fields = nlohmann::json::object();
        fields["_maxTimer"] = seconds;
        const std::string path = "event" + std::to_string(++_made) + ".json";
        WriteAsset(path, MissionDocument(component + std::to_string(number), component, number, {}, fields));
        engine::GameObject* object = engine::Template::Instantiate(engine::TemplateRef{path});
        T* mission = object ? object->GetComponent<T>() : nullptr;
        if (!mission) return nullptr;
        mission->Reset();
        mission->SetInitated(true);
        return mission;
    }
    /// Steps until the mission ends, at most `seconds`.
    bool RunToEnd(Mission& mission, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !mission.Finished(); ++i) Step();
        return mission.Finished();
    }
    float Silver() const { return store->SilverBalance(); }

    MyStore* store = nullptr;
    CarController* controller = nullptr;
    int _made = 0;
};

}  // namespace

// Each kind pays its own sum at its end, through the store, once: drift the doubled drift points,
// bills 100 a bill, velocity 150 a whole second since the speed was reached, each plus the stunts
// (bills and velocity the plain drift points too); never lost.
TEST_F(EventMission, EachKindPaysItsOwnSumOnce) {
    game.driftScore = 40;
    game.missionDriftTotalScore = 80;
    game.hangTimeScore = 15;
    game.overtakesScore = 5;
    struct Case {
        const char* kind;
        float expected;
    };
    {
        SCOPED_TRACE("drift");
        auto* drift = Make<MissionDrift>("MissionDrift", 2, 3.0f);
        ASSERT_NE(drift, nullptr);
        const float before = Silver();
        ASSERT_TRUE(RunToEnd(*drift, 5.0f));
        EXPECT_FALSE(drift->Lost());
        EXPECT_EQ(drift->Timer(), 0.0f);
        EXPECT_FLOAT_EQ(drift->TotalCoins(), 80 + 15 + 5);
        EXPECT_FLOAT_EQ(Silver() - before, 100.0f);
        Step(30);
        EXPECT_FLOAT_EQ(Silver() - before, 100.0f) << "paid once";
    }
    {
        SCOPED_TRACE("bills");
        auto* bills = Make<MissionBills>("MissionBills", 0, 2.0f);
        ASSERT_NE(bills, nullptr);
        for (int i = 0; i < 7; ++i) bills->addBillCollected();
        const float before = Silver();
        ASSERT_TRUE(RunToEnd(*bills, 3.0f));
        bills->addBillCollected();
        EXPECT_EQ(bills->getBillsCollected(), 7) << "a bill after the end does not count";
        EXPECT_FLOAT_EQ(bills->TotalCoins(), 700 + 40 + 15 + 5);
        EXPECT_FLOAT_EQ(Silver() - before, 760.0f);
    }
}

// The velocity run: seconds count from reaching the speed to the end, the ones below it too; the
// run ends just over half a second below it, and the drop rule applies only once the speed was
// reached.
TEST_F(EventMission, VelocityRiseAndDrop) {
    struct Case {
        const char* name;
        float reachAt;     // seconds below the speed at the start (none: never reached)
        float holdFor;     // seconds above it then
        float limit;       // the time limit
        int seconds;       // whole seconds paid
        float endsBy;      // the run has ended by this time
    };
    const Case cases[] = {
        {"reached after 3 s, held 10.7 s, dropped", 3.0f, 10.7f, 60.0f, 11, 14.4f},
        {"never reached: ends by time", 100.0f, 0.0f, 5.0f, 0, 5.1f},
        {"held to the end of the clock", 1.0f, 100.0f, 6.5f, 5, 6.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* run = Make<MissionVelocity>("MissionVelocity", 1, c.limit, {{"_velocity", 80}});
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->getMinVelocity(), 80);
        float t = 0.0f;
        while (!run->Finished() && t < c.endsBy + 1.0f) {
            const bool above = t >= c.reachAt && t < c.reachAt + c.holdFor;
            controller->veloKmh = above ? 95.0f : 40.0f;
            Step();
            t += 1.0f / 60.0f;
        }
        ASSERT_TRUE(run->Finished());
        EXPECT_LE(t, c.endsBy);
        EXPECT_FALSE(run->Lost());
        EXPECT_FLOAT_EQ(run->TotalCoins(), 150.0f * static_cast<float>(c.seconds));
        engine::Object::DestroyImmediate(run->gameObject());
    }
}

// At the end the kind's count grows by one and its coin total by the sum, and the mission's active
// flag is cleared; the next run of the kind adds to both.
TEST_F(EventMission, StoredCountersAndTotals) {
    game.missionDriftTotalScore = 250;
    engine::PlayerPrefs::SetInt("driftMissionKey3", 1);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        auto* drift = Make<MissionDrift>("MissionDrift", 3, 1.0f);
        ASSERT_NE(drift, nullptr);
        Step();  // the mission reads its stored flag and count when it starts
        EXPECT_EQ(drift->IsActive(), run == 1);
        EXPECT_EQ(drift->AmmountOfTimesPlayed(), run - 1);
        ASSERT_TRUE(RunToEnd(*drift, 2.0f));
        Step(10);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("driftMissionPlayingKey"), run);
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("driftMissionRewardKey"), 250.0f * static_cast<float>(run));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("driftMissionKey3"), 0);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("billMissionPlayingKey")) << "other kinds untouched";
    }
}

// Bills drop from the marked traffic car every half second, not while one still lies within 3.5 m
// of it; a city without a bills car drops none. A bill counts once, when a car drives into it.
TEST_F(EventMission, BillsDropFromTheBillsCar) {
    WriteAsset("bill.json", {{"name", "Bill"},
                             {"tag", "Coin"},
                             {"components",
                              {{{"type", "BoxCollider"}, {"fields", {{"size", {2, 2, 2}}, {"isTrigger", true}}}},
                               {{"type", "BillsMission"}}}}});
    auto* bills = Make<MissionBills>("MissionBills", 0, 30.0f, {{"_bill", "bill.json"}});
    ASSERT_NE(bills, nullptr);
    Step(120);
    EXPECT_EQ(bills->IaCarBills(), nullptr);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<BillsMission>().empty()) << "no bills car, no bills";

    engine::GameObject* traffic = engine::GameObject::Create("IaCar");
    traffic->transform()->SetPosition({0, 0.5f, 50});
    auto* script = traffic->AddComponent<AICarScript>();
    script->SetEnabled(false);
    script->SetIsBillsCar(true);
    Step(40);  // found on one call, the first bill on the next
    EXPECT_EQ(bills->IaCarBills(), script);
    std::vector<BillsMission*> dropped = engine::GameObject::FindObjectsOfType<BillsMission>();
    ASSERT_EQ(dropped.size(), 1u) << "the bill still lying by the car blocks the next";
    EXPECT_NEAR(dropped[0]->transform()->position().y, 1.5f, 1e-4f) << "1 m above the car";
    traffic->transform()->SetPosition({0, 0.5f, 80});
    Step(40);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<BillsMission>().size(), 2u) << "the car drove on: a new bill";

    // The player's car drives into the first bill: it counts once and shrinks away.
    engine::GameObject* car = game.car;
    car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.4f});
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->transform()->SetPosition(dropped[0]->transform()->position());
    Step(3);
    car->transform()->SetPosition({100, 0, 100});
    Step(3);
    car->transform()->SetPosition(dropped[0]->transform()->position());
    Step(3);
    EXPECT_EQ(bills->getBillsCollected(), 1);
    Step(60);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<BillsMission>().size(), 1u) << "the picked bill is gone";
}

// The reward panel states the coins the run credited, stunt shares included, in its own form per
// kind; other modes leave it as it is.
TEST_F(EventMission, RewardPanelTexts) {
    auto* languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
    languages->LoadResources();
    languages->SetCurrentLanguage(GameLanguages::english);
    struct Case {
        eMission mode;
        float coins;
        const char* text;
    };
    const Case cases[] = {
        {eMission::Drift, 1234.0f, "You received 1,234 coins!"},
        {eMission::Bills, 760.0f, "You received 760  coins!"},
        {eMission::Velocity, 1050.0f, "You received 1,050  coins!"},
        {eMission::Park, 500.0f, ""},
        {eMission::Freeride, 500.0f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardMissionFreeRide::Description(c.mode, c.coins), c.text);
}
