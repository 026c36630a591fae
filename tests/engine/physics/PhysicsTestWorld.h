/*
 * Inline helpers that the physics tests use to fill a PhysicsWorld and run it. Each add function
 * fills a BodyDesc with one shape and returns the body the world creates from it; stepFor then
 * advances that world in equal steps.
 */
#pragma once
// A small world for the physics tests: ground plane, helpers to drop bodies and step time.
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {

inline engine::PhysicsBody* addGround(engine::PhysicsWorld& world, int layer = 0) {
    engine::BodyDesc d;
    d.type = engine::BodyType::Static;
    // Half the thickness below zero, which puts the top of the ground at y = 0.
    d.position = {0.0f, -0.5f, 0.0f};
    d.shapes = {engine::ShapeDesc::Box({500.0f, 0.5f, 500.0f})};
    d.layer = layer;
    return world.createBody(d);
}

inline engine::PhysicsBody* addBox(engine::PhysicsWorld& world, const glm::vec3& at, float mass = 1.0f,
                                   engine::BodyType type = engine::BodyType::Dynamic, int layer = 0, bool trigger = false,
                                   const glm::vec3& half = glm::vec3(0.5f)) {
    engine::BodyDesc d;
    d.type = type;
    d.mass = mass;
    d.position = at;
    d.shapes = {engine::ShapeDesc::Box(half)};
    d.layer = layer;
    d.trigger = trigger;
    return world.createBody(d);
}

inline engine::PhysicsBody* addSphere(engine::PhysicsWorld& world, const glm::vec3& at, float radius,
                                      engine::BodyType type = engine::BodyType::Dynamic, int layer = 0, bool trigger = false) {
    engine::BodyDesc d;
    d.type = type;
    d.position = at;
    d.shapes = {engine::ShapeDesc::Sphere(radius)};
    d.layer = layer;
    d.trigger = trigger;
    return world.createBody(d);
}

inline void stepFor(engine::PhysicsWorld& world, float seconds, float dt = engine::PhysicsWorld::kDefaultFixedStep) {
    // Rounds to the nearest whole step, because 0.5 / 0.02 may come out just under 25 and a bare
    // cast would drop a step.
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) world.step(dt);
}

}  // namespace physicstest
