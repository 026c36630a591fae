/*
 * Steps small physics worlds and checks the contact pairs each step reports, then checks that a
 * whole simulation repeats exactly. A shared helper advances the world, filters its pairs by body
 * and tallies the Enter, Stay and Exit phases. The tests use those tallies for solid contacts,
 * triggers and destroyed bodies. The list of pairs describes the latest step, so it has to be read
 * after every step or phases would be missed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using namespace engine;
using physicstest::addBox;
using physicstest::addGround;
using physicstest::addSphere;

namespace {

struct Counts {
    int enter = 0, stay = 0, exit = 0;
    // Holds copies of the pairs, so their points and speeds can still be examined after later
    // steps have replaced the world's list.
    std::vector<ContactPair> enters;
};

// Steps and counts the phases of pairs that involve `body` (and `other`, when given).
Counts stepAndCount(PhysicsWorld& world, const PhysicsBody* body, int steps, const PhysicsBody* other = nullptr,
                    const std::function<void(int)>& beforeStep = {}) {
    Counts c;
    for (int i = 0; i < steps; ++i) {
        // Runs before the step with the same index, so a change made at i = 100 already shows in
        // that step's contacts.
        if (beforeStep) beforeStep(i);
        world.step(0.02f);
        for (const ContactPair& p : world.contacts()) {
            // Either side may be the wanted body, since the world decides which one is a and which
            // is b. A pair whose bodies were cleared to null matches neither and is skipped.
            if (p.a != body && p.b != body) continue;
            if (other && p.a != other && p.b != other) continue;
            if (p.phase == ContactPairPhase::Enter) {
                ++c.enter;
                c.enters.push_back(p);
            }
            if (p.phase == ContactPairPhase::Stay) ++c.stay;
            if (p.phase == ContactPairPhase::Exit) ++c.exit;
        }
    }
    return c;
}

}  // namespace

TEST(ContactTracker, LandingRestingAndLiftingGiveEnterStayExitOnce) {
    PhysicsWorld world;
    PhysicsBody* ground = addGround(world);
    PhysicsBody* box = addBox(world, {0, 1.5f, 0}, 2.0f);
    // Falls 1 m (about 0.45 s), rests, then is lifted away at step 100.
    Counts c = stepAndCount(world, box, 120, ground, [&](int i) {
        if (i == 100) box->setPosition({0, 5, 0});
    });
    EXPECT_EQ(c.enter, 1);
    EXPECT_EQ(c.exit, 1);
    // Landing after about 0.45 s is near step 23 at 0.02 s a step, which leaves roughly 77 resting
    // steps before the lift at step 100; 60 allows some slack.
    EXPECT_GT(c.stay, 60);
    ASSERT_EQ(c.enters.size(), 1u);
    const ContactPair& hit = c.enters[0];
    EXPECT_FALSE(hit.trigger);
    ASSERT_FALSE(hit.points.empty());
    // The ground was created first, so it is the pair's first body; the normal points toward it (down).
    EXPECT_EQ(hit.a, ground);
    EXPECT_NEAR(hit.points[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.points[0].point.y, 0.0f, 0.1f);  // one step of penetration at most
    // Impact speed from before the solver stopped it: about sqrt(2 g h) = 4.4 m/s for 1 m.
    EXPECT_NEAR(glm::length(hit.relativeVelocity), 4.43f, 0.4f);
}

TEST(ContactTracker, TriggerReportsOverlapWithoutStoppingTheBody) {
    PhysicsWorld world;
    PhysicsBody* zone = addBox(world, {0, 0, 0}, 1.0f, BodyType::Static, 0, true, {2, 0.5f, 2});
    PhysicsBody* ball = addSphere(world, {0, 3, 0}, 0.25f);
    Counts c = stepAndCount(world, zone, 100, ball);
    EXPECT_EQ(c.enter, 1);
    EXPECT_EQ(c.exit, 1);
    EXPECT_GT(c.stay, 0);
    ASSERT_EQ(c.enters.size(), 1u);
    EXPECT_TRUE(c.enters[0].trigger);
    // A trigger pair carries no contact points, so code that reads points[0] must check for them
    // first.
    EXPECT_TRUE(c.enters[0].points.empty());
    // A hundred steps are 2 s, in which a free fall covers about 19.6 m, so a ball that was not
    // held up ends far below this limit.
    EXPECT_LT(ball->position().y, -3.0f) << "fell straight through";
}

TEST(ContactTracker, StaticTriggerIgnoresStaticBodiesButSeesKinematicOnes) {
    struct Case {
        BodyType visitor;
        int expectedEnters;
    } cases[] = {{BodyType::Static, 0}, {BodyType::Kinematic, 1}, {BodyType::Dynamic, 1}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        // Without gravity the dynamic visitor stays where it was placed. All visitors overlap the
        // zone from the start, so the Enter has to come from the overlap itself and not from
        // moving in.
        world.setGravity({0, 0, 0});
        PhysicsBody* zone = addBox(world, {0, 0, 0}, 1.0f, BodyType::Static, 0, true);
        PhysicsBody* visitor = addBox(world, {0.2f, 0, 0}, 1.0f, c.visitor);
        EXPECT_EQ(stepAndCount(world, zone, 5, visitor).enter, c.expectedEnters) << static_cast<int>(c.visitor);
    }
}

TEST(ContactTracker, DestroyedBodyLeavesNoDanglingPair) {
    PhysicsWorld world;
    PhysicsBody* ground = addGround(world);
    PhysicsBody* box = addBox(world, {0, 0.5f, 0});
    world.step(0.02f);
    ASSERT_FALSE(world.contacts().empty());
    // Destroyed between steps, while the last step's pairs can still be read. Each remaining pair
    // must either have been cleared or name other bodies.
    world.destroyBody(box);
    for (const ContactPair& p : world.contacts()) EXPECT_TRUE(p.a == nullptr || (p.a != box && p.b != box));
    Counts c = stepAndCount(world, ground, 5);
    // The lost contact is dropped silently: the ground gets no Exit for a body that no longer
    // exists.
    EXPECT_EQ(c.exit, 0);
    EXPECT_EQ(c.enter, 0);
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameStateBitForBit) {
    // Each call builds its own world, so nothing carries over and equal results must come from
    // equal inputs.
    auto run = [] {
        PhysicsWorld world;
        addGround(world);
        std::vector<PhysicsBody*> bodies;
        for (int i = 0; i < 20; ++i) {
            // Stacks unit boxes 1.1 apart, leaving gaps of 0.1, and shifts them sideways so the
            // pile is uneven. Box 4, for example, starts at (0.3, 5.0, 0).
            bodies.push_back(addBox(world, {0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2)}));
        }
        for (int s = 0; s < 300; ++s) {
            if (s == 50) bodies[5]->addExplosionForce(400.0f, {0, 0, 0}, 20.0f, 1.0f, ForceMode::Impulse);
            world.step(0.02f);
        }
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw floats
        for (PhysicsBody* b : bodies) {
            const glm::vec3 p = b->position();
            const glm::quat q = b->rotation();
            const float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
            unsigned char bytes[sizeof(values)];
            // Compares bit patterns instead of values, so even a difference in the last bit of one
            // float, or between 0 and -0, changes the hash. The bodies are visited in creation
            // order because the hash depends on order.
            std::memcpy(bytes, values, sizeof(values));
            for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
        }
        return hash;
    };
    EXPECT_EQ(run(), run());
}
