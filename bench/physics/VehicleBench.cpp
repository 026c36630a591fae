// Cost of one physics step with N cars driving on flat ground: our car package against Bullet's own
// btRaycastVehicle carrying the same mass, wheels and suspension. Run by hand (see docs/performance.md).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/Car.h"
#include "engine/vehicle/ReferenceCar.h"

namespace {

// Seconds per step, 50 steps to the second. Both vehicles must use the same value for their
// figures to be comparable, and the step counts below (250 and 50) mean 5 s and 1 s because of it.
constexpr float kStep = 0.02f;
constexpr float kSpacing = 6.0f;  // metres between cars, side by side

// Ground for both benchmarks: a flat square at y = 0, 10 km a side, made of two triangles.
std::shared_ptr<engine::TriangleMesh> groundMesh() {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-5000, 0, -5000}, {5000, 0, -5000}, {5000, 0, 5000}, {-5000, 0, 5000}};
    // This order makes both normals point up: for 0, 2, 1 the cross product of the edges 0-2 and
    // 0-1 has a positive y.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// Times steps and reports microseconds per car and step. Every 250 steps (5 s of driving) the
// cars are put back at the start, untimed, so that a long run measures cars on the ground and not
// cars that drove off its edge.
template <typename StepFn, typename ResetFn>
void timeSteps(benchmark::State& state, int cars, StepFn&& step, ResetFn&& reset) {
    // Sums the time spent in step() alone. The library's own time column still includes the
    // resets, so `us_per_car` is the figure to compare.
    double seconds = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // Also true at step 0, so the first reset does the initial settling. A run of 500 steps
        // resets before steps 0 and 250.
        if (steps % 250 == 0) reset();
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    // For example, 0.05 s for 1000 steps of 10 cars gives 50000 / 10000 = 5 us.
    state.counters["us_per_car"] = seconds * 1e6 / static_cast<double>(steps * cars);
}

void BM_CarStep(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::PhysicsWorld world;
    engine::BodyDesc g;
    g.type = engine::BodyType::Static;
    g.shapes = {engine::ShapeDesc::Mesh(groundMesh())};
    world.createBody(g);
    // Declared after the world, so the cars are destroyed before the world they were built in.
    std::vector<std::unique_ptr<engine::Car>> fleet;
    const engine::CarSetup setup = engine::ReferenceCar::setup();
    for (int i = 0; i < cars; ++i) {
        fleet.push_back(std::make_unique<engine::Car>(world, setup, glm::vec3(kSpacing * static_cast<float>(i), 0.6f, 0)));
        // First gear and half throttle are set once. The reset below does not touch them, so the
        // cars pull away again after each reset.
        fleet.back()->drivetrain().gear = engine::Drivetrain::first;
        fleet.back()->drivetrain().throttle = 0.5f;
    }
    // Puts back the pose and velocities of the bodies; other state held by the cars carries over.
    // The positions must match those used at construction.
    auto reset = [&] {
        for (int i = 0; i < cars; ++i) {
            engine::PhysicsBody& body = fleet[static_cast<std::size_t>(i)]->body();
            body.setPosition(glm::vec3(kSpacing * static_cast<float>(i), 0.6f, 0));
            body.setRotation(glm::quat(1, 0, 0, 0));
            body.setVelocity(glm::vec3(0.0f));
            body.setAngularVelocity(glm::vec3(0.0f));
        }
        // One second of untimed steps, so the drop from y = 0.6 is not part of the measurement.
        for (int i = 0; i < 50; ++i) world.step(kStep);  // settle and get rolling
    };
    timeSteps(state, cars, [&] { world.step(kStep); }, reset);
}

// Bullet's own vehicle with the reference car's figures.
struct BulletCars {
    // Member order matters here. Bullet's world keeps pointers to the dispatcher, broadphase,
    // solver and configuration, so they are declared before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
    // Bullet's vertex array reads the mesh's memory in place, so the mesh must outlive it and its
    // vectors must not be resized.
    std::shared_ptr<engine::TriangleMesh> mesh = groundMesh();
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> groundShape;
    std::unique_ptr<btRigidBody> ground;
    // Bullet takes half extents: the chassis is 1.7 wide, 0.7 high and 4.2 long.
    btBoxShape chassisBox{btVector3(0.85f, 0.35f, 2.1f)};
    btCompoundShape chassisShape;  // shifted so the centre of mass sits where the reference car has it
    // Vehicles hold plain pointers to their bodies, so they are declared after them and destroyed
    // first.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    explicit BulletCars(int cars) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Two triangles with a stride of three indices, and four vertices with a stride of one
        // vec3. The cast works because the indices are 32 bits wide, like int, and small.
        array = std::make_unique<btTriangleIndexVertexArray>(2, reinterpret_cast<int*>(mesh->indices.data()),
                                                             3 * static_cast<int>(sizeof(std::uint32_t)), 4,
                                                             &mesh->vertices[0].x, static_cast<int>(sizeof(glm::vec3)));
        groundShape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        // Zero mass makes the body static.
        ground = std::make_unique<btRigidBody>(0.0f, nullptr, groundShape.get());
        world.addRigidBody(ground.get());
        const engine::CarSetup s = engine::ReferenceCar::setup();
        btTransform shift = btTransform::getIdentity();
        // A Bullet body's origin is its centre of mass, so the box is moved the other way and the
        // start position adds the offset back. With a centre at y = -0.2 the box moves up 0.2 and
        // the body starts at 0.4, leaving the box at 0.6.
        shift.setOrigin(btVector3(-s.centerOfMass.x, -s.centerOfMass.y, -s.centerOfMass.z));
        chassisShape.addChildShape(shift, &chassisBox);
        btVector3 inertia;
        chassisShape.calculateLocalInertia(s.mass, inertia);
        btRaycastVehicle::btVehicleTuning tuning;
        // The front left wheel supplies the one tuning used for each wheel; mount point, travel
        // and radius are still taken per wheel below.
        const engine::Wheel& w = s.axles.frontAxle.leftWheel;
        tuning.m_suspensionStiffness = w.springRate / (s.mass / 4.0f);  // Bullet's stiffness is per unit mass
        tuning.m_suspensionDamping = w.damperRate / (s.mass / 4.0f);
        tuning.m_suspensionCompression = tuning.m_suspensionDamping;
        // Bullet wants centimetres here: a travel of 0.2 m becomes 20.
        tuning.m_maxSuspensionTravelCm = w.suspensionTravel * 100.0f;
        tuning.m_frictionSlip = w.tyre.friction;
        tuning.m_maxSuspensionForce = 20000.0f;
        for (int i = 0; i < cars; ++i) {
            btTransform start = btTransform::getIdentity();
            start.setOrigin(btVector3(kSpacing * static_cast<float>(i), 0.6f, 0) +
                            btVector3(s.centerOfMass.x, s.centerOfMass.y, s.centerOfMass.z));
            // The bodies share one shape and one inertia, as the cars are identical.
            btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, &chassisShape, inertia);
            info.m_startWorldTransform = start;
            auto body = std::make_unique<btRigidBody>(info);
            // Bullet puts slow bodies to sleep and then skips work for them, which would make the
            // steps look cheaper.
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
            // Axis indices for right, up and forward: x, y and z. The suspension direction and the
            // axle passed to addWheel, and the front test on z, rely on this choice.
            vehicle->setCoordinateSystem(0, 1, 2);
            for (const engine::Wheel* wheel : s.axles.allWheels()) {
                // The mount point is relative to the body's origin, hence the subtraction of the
                // centre of mass.
                const glm::vec3 mount = wheel->localPosition + glm::vec3(0, s.axles.wheelHolderHeight, 0) - s.centerOfMass;
                const bool front = wheel->localPosition.z > 0.0f;
                vehicle->addWheel(btVector3(mount.x, mount.y, mount.z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  wheel->suspensionTravel, wheel->radius, tuning, front);
            }
            // As an action, the vehicle is updated by the world in each step, so its cost falls
            // inside the timed call.
            world.addAction(vehicle.get());
            // Bullet keeps the engine force until it is changed, so setting it once on wheels 0
            // and 1 lasts through later steps and resets.
            vehicle->applyEngineForce(800.0f, 0);
            vehicle->applyEngineForce(800.0f, 1);
            bodies.push_back(std::move(body));
            vehicles.push_back(std::move(vehicle));
        }
    }
    // Returns the bodies to the constructor's start poses, with the same centre of mass offset.
    // Engine forces stay as they are.
    void reset() {
        const engine::CarSetup s = engine::ReferenceCar::setup();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            btTransform start = btTransform::getIdentity();
            start.setOrigin(btVector3(kSpacing * static_cast<float>(i), 0.6f, 0) +
                            btVector3(s.centerOfMass.x, s.centerOfMass.y, s.centerOfMass.z));
            bodies[i]->setWorldTransform(start);
            // Bullet keeps a second pose for interpolation; it is set too so that it does not stay
            // at the old place.
            bodies[i]->setInterpolationWorldTransform(start);
            bodies[i]->setLinearVelocity(btVector3(0, 0, 0));
            bodies[i]->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    // Bodies and vehicles are freed before the world, whose destructor still visits whatever is
    // registered in it, so they are taken out first.
    ~BulletCars() {
        for (auto& v : vehicles) world.removeAction(v.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeRigidBody(ground.get());
    }
};

void BM_BulletRaycastVehicle(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    BulletCars bullet(cars);
    auto reset = [&] {
        bullet.reset();
        // With zero substeps Bullet advances by exactly the time given, in one step, instead of
        // collecting time towards a fixed step. One call is thus one step, as in BM_CarStep.
        for (int i = 0; i < 50; ++i) bullet.world.stepSimulation(kStep, 0, kStep);
    };
    timeSteps(state, cars, [&] { bullet.world.stepSimulation(kStep, 0, kStep); }, reset);
}

}  // namespace

// The same car counts for both vehicles. With 1 car the figure carries the whole fixed cost of a
// world step; with 40 that cost is spread over 40 cars.
BENCHMARK(BM_CarStep)->Arg(1)->Arg(10)->Arg(40);
BENCHMARK(BM_BulletRaycastVehicle)->Arg(1)->Arg(10)->Arg(40);
BENCHMARK_MAIN();
