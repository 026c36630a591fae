/*
 * Runs the Vehicle component in a real World with physics, driven by a clock that moves only when
 * a test advances it. The fixture lays the ground, MakeCar assembles a car from components, and
 * Run plays whole frames at 60 per second. Tests change the car between runs and check the result
 * after the next one, since the component does its work during frames. The cases cover normal
 * driving, a Rigidbody that goes and returns, and a car that never had one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ReferenceCar.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// A car built from components, as a car template would be, on a 400 m box of ground.
class VehicleComponent : public ::testing::Test {
protected:
    VehicleComponent() {
        auto clock = std::make_unique<ManualClock>();
        // The world takes ownership of the clock on the next line, so the plain pointer has to be
        // taken first. It stays usable as long as the world lives.
        _clock = clock.get();
        world = std::make_unique<World>(std::move(clock));
        world->EmplaceSystem<PhysicsSystem>(0);
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 m high, so a centre at -0.5 puts its top at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    }
    Vehicle* MakeCar(const Vector3& at) {
        const CarSetup setup = ReferenceCar::setup();
        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition(at);
        // SetSize takes the full size, while the setup holds half extents.
        car->AddComponent<BoxCollider>()->SetSize(setup.bodyHalfExtents * 2.0f);
        car->AddComponent<Rigidbody>();
        auto* v = car->AddComponent<Vehicle>();
        v->ApplySetup(setup);
        // The models are children of the car, so their local positions are measured from it.
        for (int i = 0; i < 4; ++i) v->wheelModels.push_back(GameObject::Create("Wheel", car->transform())->transform());
        return v;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation would lose a frame whenever the
        // product falls just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }
    std::unique_ptr<World> world;

private:
    ManualClock* _clock = nullptr;
};

}  // namespace

TEST_F(VehicleComponent, CarTemplateSettlesAndDrivesOnABoxGround) {
    Vehicle* v = MakeCar({150, 0.6f, 150});  // far from the ground's centre, where rays must stay exact
    Run(1.5f);
    ASSERT_NE(v->dynamics(), nullptr);
    for (Wheel* w : v->axles.allWheels()) EXPECT_TRUE(w->onGround());
    // MakeCar sets no mass on the Rigidbody, so this value has to arrive through ApplySetup.
    EXPECT_NEAR(v->rigidbody()->mass(), 1200.0f, 1e-3f);
    EXPECT_NEAR(v->transform()->position().y, 0.53f, 0.05f);
    // The wheel models follow the suspension below the mounts.
    EXPECT_LT(v->wheelModels[0]->localPosition().y, v->axles.wheelHolderHeight);
    v->drivetrain.shift(Drivetrain::first);
    v->drivetrain.throttle = 1.0f;
    Run(3.0f);
    EXPECT_GT(v->dynamics()->forwardSpeed(), 8.0f);
    // The car started at z = 150, so it must have covered more than 10 m in the 3 s.
    EXPECT_GT(v->transform()->position().z, 160.0f) << "the transform follows the body";
}

TEST_F(VehicleComponent, LosingTheRigidbodyStopsDrivingWithoutHarm) {
    Vehicle* v = MakeCar({0, 0.6f, 0});
    Run(0.5f);
    ASSERT_NE(v->dynamics(), nullptr);
    Rigidbody* rb = v->rigidbody();
    rb->SetEnabled(false);  // its body goes; the dynamics must not drive a dead body
    Run(0.2f);
    EXPECT_EQ(v->dynamics(), nullptr);
    rb->SetEnabled(true);
    Run(0.5f);
    ASSERT_NE(v->dynamics(), nullptr) << "bound again to the new body";
    for (Wheel* w : v->axles.allWheels()) EXPECT_TRUE(w->onGround());
    // Nothing is asserted after this: the frames that follow must simply run without touching the
    // destroyed car.
    Object::DestroyImmediate(v->gameObject());
    Run(0.1f);
}

TEST_F(VehicleComponent, WithoutARigidbodyItWarnsAndDoesNothing) {
    // Created before the component, so that the warning is caught whether it is logged on adding
    // or in a frame.
    testsupport::LogCapture log;
    GameObject* car = GameObject::Create("Lonely");
    auto* v = car->AddComponent<Vehicle>();
    Run(0.1f);
    EXPECT_EQ(v->dynamics(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no Rigidbody"));
}
