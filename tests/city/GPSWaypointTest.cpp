#include <gtest/gtest.h>

#include "city/CityLayers.h"
#include "city/GPSWaypoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/city/CityTestWorld.h"

namespace {

class GPSCorner : public citytest::CityWorld {
protected:
    // A corner at the origin reaching 40 m up each approach, and a car body on a kinematic
    // rigidbody `startZ` metres north of it, facing north.
    GPSWaypoint* MakeCorner() {
        engine::World::ConstructionScope scope(*world);
        auto* go = engine::GameObject::Create("GPSWaypoint_0_0");
        go->SetLayer(CityLayers::kGpsCorners);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({80.0f, 6.0f, 80.0f});
        box->SetIsTrigger(true);
        return go->AddComponent<GPSWaypoint>();
    }
    engine::GameObject* MakeCar(float startZ) {
        engine::GameObject* car = MakePlayer({2.5f, 0.7f, startZ});
        car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return car;
    }
    // Drives the car north 0.5 m a frame until it is at `z`, noting where each event came.
    void DriveTo(engine::GameObject* car, float z) {
        while (car->transform()->position().z < z) {
            car->transform()->SetPosition(car->transform()->position() + engine::Vector3(0.0f, 0.0f, 0.5f));
            Step();
        }
    }
};

// The car entering the trigger raises the corner's entry once; the arrows go when the corner's centre
// is less than 5 m ahead, once, and leaving the trigger afterwards raises nothing more.
TEST_F(GPSCorner, EntryOnceAndHiddenFiveMetresBeforeTheCorner) {
    GPSWaypoint* corner = MakeCorner();
    engine::GameObject* car = MakeCar(-60.0f);
    Step();
    std::vector<float> entries, hides;
    corner->Hook(this, [&](GPSWaypoint* c) {
        EXPECT_EQ(c, corner);
        entries.push_back(car->transform()->position().z);
    }, [&] { hides.push_back(car->transform()->position().z); });
    DriveTo(car, 60.0f);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NEAR(entries[0], -40.0f - 2.2f, 1.5f) << "the car's nose meets the trigger 40 m out";
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_GT(hides[0], -5.0f);
    EXPECT_LE(hides[0], -4.5f);
    EXPECT_FALSE(corner->InCollision());
}

// A listener hooked again (a run set up again in place) is called once per entry, and other
// listeners keep theirs; an unhooked listener hears nothing.
TEST_F(GPSCorner, HookingAgainReplacesTheOwnersHandlers) {
    GPSWaypoint* corner = MakeCorner();
    engine::GameObject* car = MakeCar(-60.0f);
    Step();
    int first = 0, second = 0, other = 0, gone = 0;
    int panel = 0, otherPanel = 0, goneOwner = 0;
    corner->Hook(&panel, [&](GPSWaypoint*) { ++first; }, {});
    corner->Hook(&panel, [&](GPSWaypoint*) { ++second; }, {});
    corner->Hook(&otherPanel, [&](GPSWaypoint*) { ++other; }, {});
    corner->Hook(&goneOwner, [&](GPSWaypoint*) { ++gone; }, {});
    corner->Unhook(&goneOwner);
    EXPECT_EQ(corner->HookCount(), 2u);
    DriveTo(car, 0.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(gone, 0);
}

// Only a car counts: a traffic car (tagged "AI") driving through raises nothing.
TEST_F(GPSCorner, OnlyTheCarTagCounts) {
    GPSWaypoint* corner = MakeCorner();
    engine::GameObject* car = MakeCar(-60.0f);
    car->SetTag("AI");
    Step();
    int entries = 0;
    corner->Hook(this, [&](GPSWaypoint*) { ++entries; }, [&] { ++entries; });
    DriveTo(car, 10.0f);
    EXPECT_EQ(entries, 0);
}

}  // namespace
