#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using namespace engine;
using physicstest::addBox;
using physicstest::addGround;
using physicstest::addSphere;
using physicstest::stepFor;

TEST(PhysicsWorld, BoxFallsAndComesToRestOnTheGround) {
    PhysicsWorld world;
    addGround(world);
    PhysicsBody* box = addBox(world, {0, 3, 0});
    stepFor(world, 3.0f);
    EXPECT_NEAR(box->position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(box->velocity()), 0.05f);
}

TEST(PhysicsWorld, FreeFallFollowsGravityAndStepScale) {
    // 0.5 s of fall from rest: v = g t, whatever the number of steps used to get there.
    for (float dt : {0.02f, 0.01f}) {
        PhysicsWorld world;
        PhysicsBody* ball = addSphere(world, {0, 100, 0}, 0.5f);
        stepFor(world, 0.5f, dt);
        EXPECT_NEAR(ball->velocity().y, -9.81f * 0.5f, 1e-3f) << "dt " << dt;
    }
}

TEST(PhysicsWorld, InvalidStepsAndInputsAreIgnored) {
    PhysicsWorld world;
    PhysicsBody* ball = addSphere(world, {0, 10, 0}, 0.5f);
    for (float dt : {0.0f, -0.02f, NAN, INFINITY}) world.step(dt);
    EXPECT_EQ(world.stepCount(), 0u);
    ball->addForce({NAN, 0, 0});
    ball->setPosition({INFINITY, 0, 0});
    ball->setVelocity({0, NAN, 0});
    world.step(0.02f);
    EXPECT_TRUE(std::isfinite(ball->position().x));
    EXPECT_TRUE(std::isfinite(ball->velocity().y));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 10.0f).has_value());
    world.destroyBody(nullptr);
}

TEST(PhysicsWorld, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // of a 2 kg body pushed with 10 along x for one 0.02 s step
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.setGravity({0, 0, 0});
        PhysicsBody* body = addBox(world, {0, 0, 0}, 2.0f);
        body->addForce({10, 0, 0}, c.mode);
        world.step(0.02f);
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsWorld, RelativeForceAndTorqueFollowTheBody) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    PhysicsBody* body = addBox(world, {0, 0, 0}, 1.0f);
    body->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // facing +X
    body->addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    // Positive torque about up turns the nose from +Z toward +X (a right turn, yaw grows).
    body->addRelativeTorque({0, 1, 0}, ForceMode::VelocityChange);
    world.step(0.02f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, 1.0f, 1e-3f);
}

TEST(PhysicsWorld, ForceAtPositionAddsSpin) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    PhysicsBody* body = addBox(world, {0, 0, 0}, 1.0f);
    // Pushing the right side forward turns the body left (yaw falls).
    body->addForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    world.step(0.02f);
    EXPECT_GT(body->velocity().z, 0.0f);
    EXPECT_LT(body->angularVelocity().y, 0.0f);
}

TEST(PhysicsWorld, ExplosionPushesAwayAndFallsOffWithDistance) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    struct Case {
        glm::vec3 at;
        float expectedSpeed;  // impulse 10 on 1 kg, radius 10, linear fall-off from the nearest surface
    } cases[] = {
        {{2.5f, 0, 0}, 10.0f * (1.0f - 2.0f / 10.0f)},
        {{0, 0, 5.5f}, 10.0f * (1.0f - 5.0f / 10.0f)},
        {{-8.5f, 0, 0}, 10.0f * (1.0f - 8.0f / 10.0f)},
        {{12.0f, 0, 0}, 0.0f},  // outside the radius
    };
    for (const Case& c : cases) {
        PhysicsBody* body = addBox(world, c.at, 1.0f);
        body->addExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
        const glm::vec3 v = body->velocity();
        EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-3f);
        if (c.expectedSpeed > 0.0f) {
            EXPECT_GT(glm::dot(v, c.at), 0.0f) << "pushed away from the centre";
        }
        world.destroyBody(body);
    }
    // The upwards modifier moves the apparent centre down, so a body level with the blast rises.
    PhysicsBody* side = addBox(world, {3, 0, 0}, 1.0f);
    side->addExplosionForce(10.0f, {0, 0, 0}, 10.0f, 2.0f, ForceMode::Impulse);
    EXPECT_GT(side->velocity().y, 0.0f);
    EXPECT_GT(side->velocity().x, 0.0f);
}

TEST(PhysicsWorld, DragSlowsLikeGameEnginesDefineIt) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    PhysicsBody* body = addBox(world, {0, 0, 0}, 1.0f);
    body->setDrag(5.0f);
    body->setVelocity({10, 0, 0});
    world.step(0.02f);
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-4f);
}

TEST(PhysicsWorld, CenterOfMassMovesTheBalancePointNotTheOrigin) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    PhysicsBody* body = addBox(world, {1, 2, 3}, 1.0f);
    body->setCenterOfMass({0, -0.4f, 0.2f});
    EXPECT_NEAR(glm::length(body->position() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(body->worldCenterOfMass() - glm::vec3(1, 1.6f, 3.2f)), 0.0f, 1e-5f);
    // A push through the new centre of mass moves without turning.
    body->addForceAtPosition({5, 0, 0}, body->worldCenterOfMass(), ForceMode::Impulse);
    world.step(0.02f);
    EXPECT_LT(glm::length(body->angularVelocity()), 1e-5f);
}

TEST(PhysicsWorld, KinematicBodyFollowsItsTargetsAndIgnoresForces) {
    PhysicsWorld world;
    PhysicsBody* platform = addBox(world, {0, 0, 0}, 1.0f, BodyType::Kinematic);
    platform->addForce({100, 0, 0}, ForceMode::Impulse);
    platform->movePosition({0.2f, 0, 0});
    world.step(0.02f);
    EXPECT_NEAR(platform->position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(platform->interpolatedPosition(0.5f).x, 0.1f, 1e-5f);
    platform->setKinematic(false);
    EXPECT_EQ(platform->type(), BodyType::Dynamic);
    world.step(0.02f);
    EXPECT_LT(platform->position().y, 0.0f) << "dynamic again, it falls";
}

TEST(PhysicsWorld, FixedJointCarriesTheJoinedBody) {
    PhysicsWorld world;
    PhysicsBody* anchor = addBox(world, {0, 5, 0}, 1.0f);
    PhysicsBody* hanging = addBox(world, {0, 3.5f, 0}, 1.0f);
    ASSERT_NE(world.createFixedJoint(anchor, nullptr), nullptr);
    ASSERT_NE(world.createFixedJoint(hanging, anchor), nullptr);
    stepFor(world, 1.0f);
    EXPECT_NEAR(anchor->position().y, 5.0f, 0.02f);
    EXPECT_NEAR(hanging->position().y, 3.5f, 0.05f);
    world.destroyBody(anchor);  // its joints go with it
    stepFor(world, 0.5f);
    EXPECT_LT(hanging->position().y, 3.0f);
}

TEST(PhysicsWorld, LayerMatrixDecidesWhatCollides) {
    struct Case {
        int ballLayer;
        bool collides;
        bool restsOnGround;
    } cases[] = {{0, true, true}, {3, true, true}, {3, false, false}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        addGround(world, 0);
        world.setLayersCollide(0, c.ballLayer, c.collides);
        PhysicsBody* ball = addSphere(world, {0, 2, 0}, 0.5f, BodyType::Dynamic, c.ballLayer);
        stepFor(world, 2.0f);
        EXPECT_EQ(ball->position().y > 0.0f, c.restsOnGround) << c.ballLayer << " " << c.collides;
    }
}

TEST(PhysicsWorld, BouncinessAndFrictionUseTheMeanOfBothMaterials) {
    // A bouncy ball on a dead floor bounces with the mean of both.
    auto bounceHeight = [](float ballBounce, float groundBounce) {
        PhysicsWorld world;
        PhysicsBody* ground = addGround(world);
        ground->setMaterial({0.5f, groundBounce});
        PhysicsBody* ball = addSphere(world, {0, 5.5f, 0}, 0.5f);
        ball->setMaterial({0.5f, ballBounce});
        float best = 0.0f;
        bool falling = true;
        for (int i = 0; i < 300; ++i) {
            world.step(0.01f);
            if (falling && ball->velocity().y > 0.0f) falling = false;
            if (!falling) best = std::max(best, ball->position().y - 0.5f);
        }
        return best;
    };
    const float dead = bounceHeight(0.0f, 0.0f);
    const float half = bounceHeight(1.0f, 0.0f);
    const float full = bounceHeight(1.0f, 1.0f);
    EXPECT_LT(dead, 0.1f);
    EXPECT_NEAR(half, 5.0f * 0.25f, 0.4f);  // restitution 0.5 gives a quarter of the height
    EXPECT_GT(full, 4.0f);
}

TEST(PhysicsWorld, BodiesAddedAndRemovedWhileRunning) {
    PhysicsWorld world;
    addGround(world);
    std::vector<PhysicsBody*> boxes;
    for (int i = 0; i < 10; ++i) {
        boxes.push_back(addBox(world, {static_cast<float>(i) * 2.0f, 1.0f, 0}));
        world.step(0.02f);
    }
    for (int i = 0; i < 10; i += 2) world.destroyBody(boxes[i]);
    stepFor(world, 1.0f);
    EXPECT_EQ(world.bodyCount(), 6u);
    EXPECT_NEAR(boxes[1]->position().y, 0.5f, 0.05f);
    boxes[1]->setShapes({ShapeDesc::Sphere(1.0f)});
    stepFor(world, 1.0f);
    EXPECT_NEAR(boxes[1]->position().y, 1.0f, 0.05f);
}

TEST(PhysicsWorld, FastThinBodiesDoNotPassThroughMeshes) {
    // Triangles have no inside: a body that gets past one in a single step is gone for good.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    struct Case {
        glm::vec3 halfExtents;
        float dropSpeed;  // m/s straight down at 1 m above the mesh
    } cases[] = {{{0.5f, 0.2f, 0.5f}, 8.0f}, {{0.5f, 0.2f, 0.5f}, 40.0f}, {{0.85f, 0.35f, 2.1f}, 60.0f}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        BodyDesc g;
        g.type = BodyType::Static;
        g.shapes = {ShapeDesc::Mesh(mesh)};
        world.createBody(g);
        PhysicsBody* body = addBox(world, {-14, 1.0f + c.halfExtents.y, 0}, 10.0f, BodyType::Dynamic, 0, false, c.halfExtents);
        body->setVelocity({0, -c.dropSpeed, 0});
        stepFor(world, 2.0f);
        EXPECT_GT(body->position().y, 0.0f) << c.dropSpeed;
    }
}

// Bullet refreshes the bounds of awake bodies only, so every other way a body gets somewhere new
// must refresh its own: after standing long enough for the broadphase to file it with the standing
// bodies, a body moved, turned, reshaped or woken is found by rays and overlaps where it is now and
// no longer where it was, and a falling ball lands on a platform put under it.
TEST(PhysicsWorld, BodiesMovedWithoutStepsAreFoundWhereTheyAreNow) {
    struct Case {
        const char* what;
        BodyType type;
        glm::vec3 half;
        std::function<void(PhysicsBody&)> change;
        glm::vec3 now, before;  // a point inside the body after the change, and one it is not at
    };
    const Case cases[] = {
        {"static, moved", BodyType::Static, glm::vec3(0.5f), [](PhysicsBody& b) { b.setPosition({20, 5, 0}); }, {20, 5, 0}, {0, 5, 0}},
        {"static, turned", BodyType::Static, {3, 0.2f, 0.2f}, [](PhysicsBody& b) { b.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); },
         {0, 5, 2.5f}, {2.5f, 5, 0}},
        {"static, reshaped", BodyType::Static, glm::vec3(0.5f), [](PhysicsBody& b) { b.setShapes({ShapeDesc::Box({4, 0.5f, 0.5f})}); },
         {3.5f, 5, 0}, {-20, 5, 0}},
        {"static, new layer", BodyType::Static, glm::vec3(0.5f), [](PhysicsBody& b) { b.setLayer(3); b.setPosition({0, 5, 9}); },
         {0, 5, 9}, {0, 5, 0}},
        {"asleep, moved", BodyType::Dynamic, glm::vec3(0.5f), [](PhysicsBody& b) { b.setPosition({-15, 5, 4}); }, {-15, 5, 4}, {0, 5, 0}},
        {"kinematic, moved", BodyType::Kinematic, glm::vec3(0.5f), [](PhysicsBody& b) { b.movePosition({0, 5, -12}); }, {0, 5, -12}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        PhysicsBody* body = addBox(world, {0, 5, 0}, 1.0f, c.type, 0, false, c.half);
        if (c.type == BodyType::Dynamic) body->setUseGravity(false);
        stepFor(world, 3.0f);  // long enough to sleep and to be filed with the standing bodies
        if (c.type == BodyType::Dynamic) {
            ASSERT_TRUE(body->isSleeping()) << c.what;
        }
        c.change(*body);
        world.step(0.02f);
        auto found = [&](const glm::vec3& p) {
            const auto hit = world.raycast(p + glm::vec3(0, 10, 0), {0, -1, 0}, 20.0f);
            const auto near = world.overlapSphere(p, 0.05f);
            return hit && hit->body == body && near.size() == 1 && near.front() == body;
        };
        EXPECT_TRUE(found(c.now)) << c.what;
        EXPECT_FALSE(found(c.before)) << c.what;
    }
    PhysicsWorld world;
    PhysicsBody* platform = addBox(world, {50, 0, 0}, 1.0f, BodyType::Static, 0, false, {2, 0.25f, 2});
    stepFor(world, 1.0f);
    PhysicsBody* ball = addSphere(world, {0, 3, 0}, 0.3f);
    platform->setPosition({0, 0, 0});
    stepFor(world, 2.0f);
    EXPECT_NEAR(ball->position().y, 0.55f, 0.05f) << "the ball rests on the moved platform";
}
