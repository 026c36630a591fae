#pragma once
// Flat ground and the reference car, for the vehicle tests.
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/Car.h"
#include "engine/vehicle/ReferenceCar.h"

namespace vehicletest {

constexpr float kStep = engine::PhysicsWorld::kDefaultFixedStep;

struct CarWorld {
    explicit CarWorld(const engine::CarSetup& setup = engine::ReferenceCar::setup(), const glm::vec3& at = {0, 0.6f, 0}) {
        // Flat ground as two triangles: Bullet's ray tests against convex shapes lose precision
        // on very large boxes, while ray-triangle tests stay exact.
        auto mesh = std::make_shared<engine::TriangleMesh>();
        mesh->vertices = {{-20000, 0, -20000}, {20000, 0, -20000}, {20000, 0, 20000}, {-20000, 0, 20000}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        engine::BodyDesc g;
        g.type = engine::BodyType::Static;
        g.shapes = {engine::ShapeDesc::Mesh(mesh)};
        g.material.friction = 1.0f;
        ground = world.createBody(g);
        car = std::make_unique<engine::Car>(world, setup, at);
    }
    void step(float seconds) {
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) world.step(kStep);
    }
    /// Steps until `done` or `limit` seconds; returns the time taken (limit when never done).
    template <typename F>
    float stepUntil(F&& done, float limit) {
        float t = 0.0f;
        while (t < limit && !done()) {
            world.step(kStep);
            t += kStep;
        }
        return t;
    }
    float speed() const { return car->dynamics().forwardSpeed(); }

    engine::PhysicsWorld world;
    engine::PhysicsBody* ground = nullptr;
    std::unique_ptr<engine::Car> car;
};

}  // namespace vehicletest

namespace vehicletest {

/// Puts the car at `speed` m/s along its forward axis with the wheels rolling to match.
inline void launch(CarWorld& w, float speed, const glm::vec3& sideways = glm::vec3(0.0f)) {
    w.car->body().setVelocity(w.car->body().forward() * speed + sideways);
    for (engine::Wheel* wheel : w.car->axles().allWheels()) wheel->setAngularVelocity(speed / wheel->radius);
}

/// Distance driven from `speed` to a stop with full brakes (and the given handbrake).
inline float brakingDistance(CarWorld& w, float speed) {
    launch(w, speed);
    const glm::vec3 start = w.car->body().position();
    w.car->setWheelInputs(1.0f, 0.0f, 0.0f);
    w.world.step(kStep);  // the speed reading is taken during a step
    w.stepUntil([&] { return w.speed() < 0.05f; }, 20.0f);
    const glm::vec3 d = w.car->body().position() - start;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

}  // namespace vehicletest
