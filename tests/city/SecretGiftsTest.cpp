// The secret gifts: sets drawn by the device clock and kept in the stored settings under each
// gift's position, collected in free ride only, announced once per set.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "city/CityLayers.h"
#include "city/SecretGift.h"
#include "city/SecretsGiftsManager.h"
#include "city/TrafficContext.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/city/CityTestWorld.h"

namespace {

using namespace std::chrono;
using engine::GameObject;
using engine::Vector3;

// A device clock standing at one local time, moved by the test.
class SetClock : public DeviceClock {
public:
    UtcTime UtcNow() const override { return UtcTime(now.time_since_epoch()); }
    DateTime ToLocal(UtcTime utc) const override { return DateTime(utc.time_since_epoch()); }
    DateTime now{};
};

DateTime At(int hour, int minute) { return DateTime{local_days{year{2026} / 12 / 18}} + hours{hour} + minutes{minute}; }

class SecretGifts : public citytest::CityWorld {
public:
    void OnClaim(int kind) { claims.push_back(kind); }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

protected:
    SecretGifts() {
        engine::PlayerPrefs::DeleteAll();
        clock.now = At(9, 0);
        SecretsGiftsManager::SetDeviceClock(&clock);
        GameMessenger::AddListener(GameMessageType::SecretObjectClaim, this, &SecretGifts::OnClaim);
    }
    ~SecretGifts() override {
        GameMessenger::RemoveListener(GameMessageType::SecretObjectClaim, this, &SecretGifts::OnClaim);
        SecretsGiftsManager::SetDeviceClock(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }

    /// A manager over `count` gifts 20 m apart along x, each hidden in its 3 m trigger, as the city
    /// builds them.
    SecretsGiftsManager* Manager(int count) {
        GameObject* root = GameObject::Create("SecretsGifts");
        for (int i = 0; i < count; ++i) {
            GameObject* g = GameObject::Create("Gift");
            g->transform()->SetParent(root->transform(), false);
            g->transform()->SetPosition({20.0f * static_cast<float>(i), 1.0f, 0.0f});
            g->SetLayer(CityLayers::kCityObjects);
            auto* box = g->AddComponent<engine::BoxCollider>();
            box->SetSize({3.0f, 2.5f, 3.0f});
            box->SetIsTrigger(true);
            g->AddComponent<SecretGift>();
            g->SetActive(false);
        }
        return root->AddComponent<SecretsGiftsManager>();
    }
    static std::vector<Vector3> LivePositions(const SecretsGiftsManager& m) {
        std::vector<Vector3> out;
        for (const auto& g : m.getSecretGiftsActives()) out.push_back(g->transform()->position());
        std::sort(out.begin(), out.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
        return out;
    }
    /// A car tagged "Car" with two colliders, dropped onto `at`.
    GameObject* CarAt(const Vector3& at) {
        GameObject* car = GameObject::Create("Car");
        car->SetTag(std::string(CityTags::kCar));
        car->SetLayer(CityLayers::kPlayerCar);
        car->transform()->SetPosition(at + Vector3(0.0f, 0.0f, -8.0f));
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
        GameObject* second = GameObject::Create("Body");
        second->SetTag(std::string(CityTags::kCar));
        second->transform()->SetParent(car->transform(), false);
        second->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.6f, 3.0f});
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        Step(2);
        car->transform()->SetPosition(at);
        Step(3);
        return car;
    }

    SetClock clock;
    std::vector<int> claims;
    engine::LifetimeToken _lifetime;
};

TEST_F(SecretGifts, PositionKeysHaveTwoDecimals) {
    struct Case {
        Vector3 p;
        const char* text;
    };
    const Case cases[] = {{{12.5f, 0.0f, -40.25f}, "(12.50, 0.00, -40.25)"}, {{-0.004f, 1.0f, 1000.0f}, "(-0.00, 1.00, 1000.00)"}};
    for (const Case& c : cases) EXPECT_EQ(SecretGift::PositionText(c.p), c.text);
    GameObject* g = GameObject::Create("Gift");
    g->transform()->SetPosition({12.5f, 0.0f, -40.25f});
    auto* gift = g->AddComponent<SecretGift>();
    EXPECT_EQ(gift->ActiveKey(), "SecretGift(12.50, 0.00, -40.25)");
    EXPECT_EQ(gift->TypeKey(), "SecretGiftType(12.50, 0.00, -40.25)");
    gift->setIsActive(true);
    gift->setGiftType(static_cast<int>(eGiftType::mysteryObject));
    // Moved by a centimetre it is another gift: nothing stored for it.
    g->transform()->SetPosition({12.51f, 0.0f, -40.25f});
    gift->manageActivation();
    EXPECT_FALSE(gift->getIsActive());
    g->transform()->SetPosition({12.5f, 0.0f, -40.25f});
    gift->manageActivation();
    EXPECT_TRUE(gift->getIsActive());
    EXPECT_EQ(gift->giftType(), eGiftType::mysteryObject);
}

// The walk ends with as many live gifts as the maximum (3 by default) allows and the scene holds,
// a lone gift included; each live gift has a stored kind and the set its date.
TEST_F(SecretGifts, ANewSetTakesAsManyGiftsAsExistUpToTheMaximum) {
    struct Case {
        int gifts, live;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {22, 3}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        SecretsGiftsManager* manager = Manager(c.gifts);
        ASSERT_EQ(manager->getSecretGiftsActives().size(), static_cast<std::size_t>(c.live)) << c.gifts << " gifts";
        int shown = 0;
        for (const auto& g : manager->getSecretsGifts()) {
            shown += g->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(engine::PlayerPrefs::GetInt(g->ActiveKey(), -1), g->getIsActive() ? 1 : 0) << "every flag stored";
            if (g->getIsActive()) {
                EXPECT_TRUE(engine::PlayerPrefs::HasKey(g->TypeKey()));
                EXPECT_EQ(static_cast<int>(g->giftType()), engine::PlayerPrefs::GetInt(g->TypeKey(), -1));
            }
        }
        EXPECT_EQ(shown, c.live);
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastGiftDate", ""), DateTimeText::ToUsGeneral(At(9, 0)));
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// A set drawn at 09:00 stands through 14:59 and is replaced from 15:00 on (six hours by default); a
// stored date that does not parse draws a new set.
TEST_F(SecretGifts, SetsRotateByTheDeviceClock) {
    struct Case {
        const char* label;
        DateTime now;
        const char* storedDate;  // null: the 09:00 set's
        bool newSet;
    };
    const Case cases[] = {{"14:59", At(14, 59), nullptr, false},
                          {"15:00", At(15, 0), nullptr, true},
                          {"unreadable date", At(10, 0), "not a date", true}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        clock.now = At(9, 0);
        SecretsGiftsManager* first = Manager(22);
        const std::vector<Vector3> drawn = LivePositions(*first);
        EXPECT_TRUE(first->ShowGift());
        engine::Object::DestroyImmediate(first->gameObject());
        if (c.storedDate) engine::PlayerPrefs::SetString("LastGiftDate", c.storedDate);

        clock.now = c.now;
        SecretsGiftsManager::Draws().InitState(99);
        SecretsGiftsManager* again = Manager(22);
        EXPECT_EQ(again->ShowGift(), c.newSet) << c.label << ": only a new set is announced";
        EXPECT_FALSE(again->ShowGift()) << c.label << ": once";
        const std::string date = engine::PlayerPrefs::GetString("LastGiftDate", "");
        EXPECT_EQ(date, DateTimeText::ToUsGeneral(c.newSet ? c.now : At(9, 0))) << c.label;
        if (!c.newSet) {
            EXPECT_EQ(LivePositions(*again), drawn) << c.label << ": the stored set stands";
        }
        EXPECT_EQ(again->getSecretGiftsActives().size(), 3u) << c.label;
        engine::Object::DestroyImmediate(again->gameObject());
    }
}

// Driven through in free ride a live gift is collected once (two colliders of one car), raising
// `SecretObjectClaim` with its kind and `OnGiftClaimed`; outside free ride, or without a run,
// nothing happens.
TEST_F(SecretGifts, CollectedOnlyInFreeRide) {
    struct Case {
        TrafficContext::Run run;
        bool collected;
    };
    const Case cases[] = {{TrafficContext::Run::None, false}, {TrafficContext::Run::Mission, false}, {TrafficContext::Run::FreeRide, true}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        claims.clear();
        TrafficContext::SetCurrentRun([run = c.run] { return run; });
        SecretsGiftsManager* manager = Manager(3);
        int heard = 0;
        manager->AddGiftClaimedListener([&] { ++heard; });
        SecretGift* gift = manager->getSecretGiftsActives().front().Get();
        const int kind = static_cast<int>(gift->giftType());
        GameObject* car = CarAt(gift->transform()->position());
        const int label = static_cast<int>(c.run);
        EXPECT_EQ(gift->getIsActive(), !c.collected) << label;
        EXPECT_EQ(claims, c.collected ? std::vector<int>{kind} : std::vector<int>{}) << label;
        EXPECT_EQ(heard, c.collected ? 1 : 0) << label;
        EXPECT_EQ(manager->getSecretGiftsActives().size(), c.collected ? 2u : 3u) << label;
        EXPECT_EQ(manager->getOpenGift(), c.collected) << label;
        EXPECT_FALSE(manager->getOpenGift()) << label << ": cleared by the query";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(gift->ActiveKey(), -1), c.collected ? 0 : 1) << label;
        engine::Object::DestroyImmediate(car);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// A live gift spins 1.5 degrees a physics step once the main camera exists.
TEST_F(SecretGifts, LiveGiftsSpinOnceThereIsACamera) {
    SecretsGiftsManager* manager = Manager(1);
    SecretGift* gift = manager->getSecretGiftsActives().front().Get();
    const auto yaw = [&] { return gift->transform()->eulerAngles().y; };
    const float before = yaw();
    Step(10);
    EXPECT_FLOAT_EQ(yaw(), before) << "no camera yet";
    GameObject::Create("Camera")->SetTag("MainCamera");
    const float start = yaw();
    Step(10);
    const float turned = yaw() - start;
    EXPECT_GT(turned, 0.0f);
    EXPECT_NEAR(std::fmod(turned, SecretGift::kSpinDegrees), 0.0f, 0.05f) << "whole steps of 1.5 degrees";
}

}  // namespace
