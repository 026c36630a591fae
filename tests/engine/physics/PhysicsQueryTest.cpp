/*
 * Builds small scenes in a PhysicsWorld and checks what its raycasts, sphere casts, overlaps and
 * the bodies' closestPoint answer. The QueryWorld tests share a row of three static boxes that
 * SetUp creates afresh for each test, and the PhysicsQuery tests each make their own world. The
 * first ones compare against distances and points worked out by hand. The city test and the
 * overlap test against Bullet instead draw probes from a generator with a fixed seed and hold the
 * engine's answer against a second one: a slab and clamp calculation on the box sizes, or Bullet's
 * contact test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using namespace engine;
using physicstest::addBox;
using physicstest::addSphere;

namespace {

// A row of static boxes along +Z, each on its own layer, the one at z = 10 a trigger:
//   z = 5 layer 1, z = 10 layer 2 (trigger), z = 15 layer 3.
class QueryWorld : public ::testing::Test {
public:
    void SetUp() override {
        // Created near, trigger, far: the overlap tests below rely on this order, not just on the
        // positions.
        near = addBox(world, {0, 0, 5}, 1.0f, BodyType::Static, 1);
        trigger = addBox(world, {0, 0, 10}, 1.0f, BodyType::Static, 2, true);
        far = addBox(world, {0, 0, 15}, 1.0f, BodyType::Static, 3);
    }
    // Sets bit l for layer l, so mask({2, 3}) is 0b1100. An empty list gives 0, which selects no
    // layer.
    static std::uint32_t mask(std::initializer_list<int> layers) {
        std::uint32_t m = 0;
        for (int l : layers) m |= 1u << l;
        return m;
    }
    // The world is a member, so a body pointer from one test must not be kept for another: gtest
    // makes a new fixture object for each.
    PhysicsWorld world;
    PhysicsBody* near = nullptr;
    PhysicsBody* trigger = nullptr;
    PhysicsBody* far = nullptr;
};

}  // namespace

TEST_F(QueryWorld, RaycastFirstHitHonoursMasksAndTriggers) {
    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        float maxDistance;
        // A pointer to member lets the table name a body of the fixture, read later with this->*.
        // Null means that the ray must hit nothing, and then the distance is not looked at.
        PhysicsBody* QueryWorld::*expected;
        // Measured to the face, not the centre: with a half size of 0.5 the box at z = 5 is met at
        // 4.5. The ray starts at the origin along +Z, so this is also the z of the hit point.
        float distance;
    } cases[] = {
        {PhysicsWorld::kAllLayers, QueryTriggers::Ignore, 100.0f, &QueryWorld::near, 4.5f},
        {mask({2, 3}), QueryTriggers::Ignore, 100.0f, &QueryWorld::far, 14.5f},
        {mask({2, 3}), QueryTriggers::Collide, 100.0f, &QueryWorld::trigger, 9.5f},
        {mask({3}), QueryTriggers::Collide, 10.0f, nullptr, 0.0f},  // too short
        {mask({0}), QueryTriggers::Collide, 100.0f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // ASSERT, not EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, this->*c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The near face looks back at the ray's start, so its normal is -Z.
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    }
}

TEST_F(QueryWorld, RaycastAllReturnsEveryHitNearestFirst) {
    auto all = world.raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, PhysicsWorld::kAllLayers, QueryTriggers::Collide);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, near);
    EXPECT_EQ(all[1].body, trigger);
    EXPECT_EQ(all[2].body, far);
    // With the mask and trigger arguments left at their defaults the trigger drops out, leaving
    // near and far.
    EXPECT_EQ(world.raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f).size(), 2u);
}

TEST_F(QueryWorld, RaycastCanSkipOneBody) {
    // Near is passed as the body to skip and the trigger is ignored, so the ray goes on to the
    // third box.
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, PhysicsWorld::kAllLayers, QueryTriggers::Ignore, near);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, far);
}

TEST_F(QueryWorld, SphereCastHitsWhatARayWouldMiss) {
    // The ray passes 0.3 m beside the boxes; a sphere of 0.5 clips them.
    EXPECT_FALSE(world.raycast({0.8f, 0, 0}, {0, 0, 1}, 100.0f).has_value());
    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        PhysicsBody* QueryWorld::*expected;
    } cases[] = {
        {PhysicsWorld::kAllLayers, QueryTriggers::Ignore, &QueryWorld::near},
        {mask({2, 3}), QueryTriggers::Collide, &QueryWorld::trigger},
        {mask({2, 3}), QueryTriggers::Ignore, &QueryWorld::far},
    };
    for (const Case& c : cases) {
        auto hit = world.sphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, 100.0f, c.mask, c.triggers);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, this->*c.expected);
    }
    // The boxes end at x = 0.5 and the cast runs along x = 0.8. A radius of 0.2 reaches down to
    // 0.6 and misses, while the 0.5 used above reaches 0.3 and hits.
    EXPECT_FALSE(world.sphereCast({0.8f, 0, 0}, 0.2f, {0, 0, 1}, 100.0f).has_value());
}

TEST_F(QueryWorld, OverlapSphereAndBoxFindBodiesInCreationOrder) {
    // The ball spans z = 5.3 to 9.7, so it reaches 0.2 into both near, which ends at 5.5, and the
    // trigger, which starts at 9.5. With a radius of 1.5 it spans 6 to 9 and sits in the gap
    // between them.
    auto inSphere = world.overlapSphere({0, 0, 7.5f}, 2.2f, PhysicsWorld::kAllLayers, QueryTriggers::Collide);
    EXPECT_EQ(inSphere, (std::vector<PhysicsBody*>{near, trigger}));
    EXPECT_EQ(world.overlapSphere({0, 0, 7.5f}, 2.2f), (std::vector<PhysicsBody*>{near}));
    EXPECT_TRUE(world.overlapSphere({0, 0, 7.5f}, 1.5f).empty());
    // Half sizes again: the box covers z = 4.9 to 15.1 and so enters both outer boxes. The trigger
    // in the middle is on layer 2, which the mask leaves out.
    auto inBox = world.overlapBox({0, 0, 10}, {0.5f, 0.5f, 5.1f}, glm::quat(1, 0, 0, 0), mask({1, 3}));
    EXPECT_EQ(inBox, (std::vector<PhysicsBody*>{near, far}));
    // Turned a quarter about Y, the long box lies across the row and touches only the middle one.
    auto across = world.overlapBox({0, 0, 10}, {0.5f, 0.5f, 5.1f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)),
                                   PhysicsWorld::kAllLayers, QueryTriggers::Collide);
    EXPECT_EQ(across, (std::vector<PhysicsBody*>{trigger}));
}

TEST(PhysicsQuery, ClosestPointOnEachShape) {
    PhysicsWorld world;
    auto mesh = std::make_shared<TriangleMesh>();
    // A single triangle flat in the body's y = 0 plane, with one edge along z = -1. A query above
    // its inside drops straight down onto it; one beyond the edge, at z = -3, lands on the edge.
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
    mesh->indices = {0, 1, 2};
    struct Case {
        // The capsule's height includes its caps: radius 0.5 and height 3 put the top at 1.5, not
        // at 2. From the side, at y = 0.5, the nearest point is on the straight part, 0.5 out from
        // the axis.
        ShapeDesc shape;
        glm::vec3 query;
        glm::vec3 expected;  // body at (10, 0, 0)
    } cases[] = {
        {ShapeDesc::Box({1, 1, 1}), {13, 0.5f, 0}, {11, 0.5f, 0}},
        {ShapeDesc::Box({1, 1, 1}), {10.2f, 0.1f, 0}, {10.2f, 0.1f, 0}},  // inside: itself
        {ShapeDesc::Sphere(2.0f), {10, 5, 0}, {10, 2, 0}},
        {ShapeDesc::Capsule(0.5f, 3.0f), {10, 4, 0}, {10, 1.5f, 0}},
        {ShapeDesc::Capsule(0.5f, 3.0f), {12, 0.5f, 0}, {10.5f, 0.5f, 0}},
        {ShapeDesc::Mesh(mesh), {10, 3, 0}, {10, 0, 0}},
        {ShapeDesc::Mesh(mesh), {10, 1, -3}, {10, 0, -1}},
    };
    for (const Case& c : cases) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.position = {10, 0, 0};
        d.shapes = {c.shape};
        PhysicsBody* b = world.createBody(d);
        const glm::vec3 p = b->closestPoint(c.query);
        EXPECT_NEAR(glm::length(p - c.expected), 0.0f, 1e-4f) << static_cast<int>(c.shape.type);
        // Bodies of all cases stand at the same place, so each is removed before the next is made.
        world.destroyBody(b);
    }
}

TEST(PhysicsQuery, StaticMeshColliderStopsABallAndRejectsBadIndices) {
    PhysicsWorld world;
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Two triangles that share the diagonal from vertex 0 to vertex 2 and form a 20 m square at y
    // = 0. The ball comes to rest with its centre one radius above it.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    BodyDesc d;
    d.type = BodyType::Static;
    d.shapes = {ShapeDesc::Mesh(mesh)};
    world.createBody(d);
    PhysicsBody* ball = addSphere(world, {0, 2, 0}, 0.5f);
    physicstest::stepFor(world, 2.0f);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.05f);

    auto broken = std::make_shared<TriangleMesh>();
    broken->vertices = {{0, 0, 0}};
    // Indices 7 and 9 point past the single vertex. Creating the body must still give a body and
    // stepping must go through, but there is no surface for a ray to meet.
    broken->indices = {0, 7, 9};  // from a damaged asset
    d.shapes = {ShapeDesc::Mesh(broken)};
    d.position = {50, 0, 0};
    ASSERT_NE(world.createBody(d), nullptr);
    world.step(0.02f);
    // The good mesh ends at x = 10, so at x = 51 nothing but the broken body could answer this
    // ray.
    EXPECT_FALSE(world.raycast({51, 5, 0}, {0, -1, 0}, 10.0f).has_value());
}

TEST(PhysicsQuery, RaysHitLargeShapesExactlyFarFromTheirCentre) {
    // Bullet's own convex ray test misses a 4 km slab a few hundred metres from its centre; a
    // car's wheels standing on such a ground would drop through it.
    PhysicsWorld world;
    physicstest::addGround(world);  // 1 km square, top at y = 0
    BodyDesc big;
    big.type = BodyType::Static;
    big.position = {0, -1000.0f, 0};  // top at y = 0, like the ground
    // Shape offsets are relative to the body at y = -1000, so the sphere's centre is at y = 2 in
    // the world and its top at y = 3. It is the second shape, hence shapeIndex 1 below.
    big.shapes = {ShapeDesc::Box({2000, 1000, 2000}), ShapeDesc::Sphere(1.0f, {0, 1002, 0})};
    world.createBody(big);
    // Up to 499.3 both the ground and the slab lie under the ray; 1000.7 and 1999 are past the
    // ground's edge at 500, where the slab has to answer alone.
    for (float z : {0.0f, 1.0f, 300.0f, 499.3f, 1000.7f, 1999.0f}) {
        auto hit = world.raycast({0.3f, 0.4f, z}, {0, -1, 0}, 2.0f);
        ASSERT_TRUE(hit.has_value()) << z;
        EXPECT_NEAR(hit->distance, 0.4f, 1e-4f) << z;
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f) << z;
    }
    auto sphere = world.raycast({0, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(sphere.has_value());
    EXPECT_EQ(sphere->shapeIndex, 1);
    EXPECT_NEAR(sphere->point.y, 3.0f, 1e-4f);
    // The start is 0.2 below the top, inside the ground and the slab alike, and the ray ends while
    // still inside.
    EXPECT_FALSE(world.raycast({0, -0.2f, 0}, {0, -1, 0}, 0.1f).has_value()) << "starting inside is no hit";
}

// A city's worth of bodies: a grid of standing boxes (enough to be built into one tree), a ground
// wider than the map's streets, boxes that fall and tumble, a standing box placed anew and one
// destroyed. Every ray and overlap must find exactly the boxes a plain test of each box says.
TEST(PhysicsQuery, RaysAndOverlapsFindExactlyTheBodiesOfABusyCity) {
    PhysicsWorld world;
    struct Box {
        PhysicsBody* body;
        glm::vec3 half;
    };
    // The ground is boxes[0] and is checked like the others. Its top is at y = 0, since its centre
    // is at -0.5.
    const glm::vec3 groundHalf(500.0f, 0.5f, 500.0f);
    std::vector<Box> boxes{{addBox(world, {0, -0.5f, 0}, 1.0f, BodyType::Static, 1, false, groundHalf), groundHalf}};
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 40; ++z) {
            // Sizes vary with the grid position. The centre's y is set to half.y, so the boxes
            // stand on the ground whatever their height, from 2 to 8 m.
            const glm::vec3 half(1.0f + (x % 3) * 0.5f, 1.0f + (z % 4), 1.0f);
            boxes.push_back({addBox(world, {x * 6.0f - 120.0f, half.y, z * 6.0f - 120.0f}, 1.0f, BodyType::Static, 1,
                                    false, half),
                             half});
        }
    for (int i = 0; i < 30; ++i)
        boxes.push_back({addBox(world, {i * 7.0f - 100.0f, 12.0f + i % 5, 3.0f - i * 2.0f}, 1.0f, BodyType::Dynamic, 1),
                         glm::vec3(0.5f)});
    world.raycast({0, 50, 0}, {0, -1, 0}, 1.0f);  // files everything standing
    // Done after the ray above, so that the change reaches a body already filed. The box lands
    // outside the grid, where the last check of this test looks for it.
    boxes[5].body->setPosition({300.0f, 3.0f, 300.0f});
    world.destroyBody(boxes[77].body);
    // Taken from the list as well, since the checks below read position and rotation through each
    // pointer. Index 5 comes before 77 and still names the moved box.
    boxes.erase(boxes.begin() + 77);
    // In 1.5 s a free fall covers about 11 m, so the dynamic boxes have left their starting places
    // and may be turned. No step follows, so the poses read below are the ones the queries see.
    physicstest::stepFor(world, 1.5f);

    // Bodies whose box a segment crosses (the slab test in each box's frame); a ray that starts
    // inside a body does not hit it.
    auto crossed = [&](const glm::vec3& from, const glm::vec3& to) {
        std::vector<const PhysicsBody*> out;
        for (const Box& b : boxes) {
            const glm::quat toLocal = glm::inverse(b.body->rotation());
            const glm::vec3 o = toLocal * (from - b.body->position());
            // Left at the segment's full length, so t below is a fraction of it: 0 is the start
            // and 1 the end.
            const glm::vec3 d = toLocal * (to - from);
            if (glm::all(glm::lessThanEqual(glm::abs(o), b.half))) continue;
            float enter = 0.0f, leave = 1.0f;
            for (int k = 0; k < 3 && enter <= leave; ++k) {
                // Parallel to this pair of faces, where dividing by d[k] would be meaningless.
                // Either the start lies between the faces and the axis sets no limit, or leave =
                // -1 drops below enter and rules the box out.
                if (std::abs(d[k]) < 1e-9f) {
                    if (std::abs(o[k]) > b.half[k]) leave = -1.0f;
                    continue;
                }
                const float t0 = (-b.half[k] - o[k]) / d[k], t1 = (b.half[k] - o[k]) / d[k];
                // The segment is inside the box from the latest entry to the earliest exit over
                // the three axes; it misses when those cross over.
                enter = std::max(enter, std::min(t0, t1));
                leave = std::min(leave, std::max(t0, t1));
            }
            if (enter <= leave) out.push_back(b.body);
        }
        return out;
    };
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1. The
        // fixed seed gives the same numbers on every run.
        return (seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 from(next() * 280.0f - 140.0f, next() * 6.0f + 0.5f, next() * 280.0f - 140.0f);
        // The y part is a tenth of the others' range, which keeps most rays nearly level and
        // running through the grid.
        const glm::vec3 dir = glm::normalize(glm::vec3(next() - 0.5f, (next() - 0.5f) * 0.1f, next() - 0.5f));
        const float length = 2.0f + next() * 30.0f;
        std::vector<const PhysicsBody*> hits;
        for (const RaycastHit& h : world.raycastAll(from, dir, length, 1u << 1)) hits.push_back(h.body);
        std::vector<const PhysicsBody*> expected = crossed(from, from + dir * length);
        // raycastAll orders by distance and crossed by the list, so both are sorted to compare
        // just which bodies were found.
        std::sort(hits.begin(), hits.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hits, expected) << "ray " << i;
        const auto first = world.raycast(from, dir, length, 1u << 1);
        EXPECT_EQ(first.has_value(), !expected.empty()) << "ray " << i;

        const glm::vec3 centre(next() * 280.0f - 140.0f, next() * 4.0f, next() * 280.0f - 140.0f);
        std::vector<const PhysicsBody*> near;
        for (PhysicsBody* b : world.overlapSphere(centre, 3.0f, 1u << 1)) near.push_back(b);
        for (const Box& b : boxes) {
            // Clamping the centre to the box in the box's own frame gives the nearest point of the
            // box; a centre inside clamps to itself, at distance 0.
            const glm::vec3 local = glm::inverse(b.body->rotation()) * (centre - b.body->position());
            // Bullet's sphere-box test rounds an edge by its margin: a band either side is left open.
            const bool touches = glm::length(local - glm::clamp(local, -b.half, b.half)) <= 3.0f - 0.1f;
            const bool clear = glm::length(local - glm::clamp(local, -b.half, b.half)) > 3.0f + 0.1f;
            const bool found = std::find(near.begin(), near.end(), b.body) != near.end();
            if (touches) {
                EXPECT_TRUE(found) << "overlap " << i << ", body " << b.body->id();
            }
            if (clear) {
                EXPECT_FALSE(found) << "overlap " << i << ", body " << b.body->id();
            }
        }
    }
    // The moved box is 2 m high with its centre at y = 3, so the ray meets its top at y = 4 before
    // the ground.
    const auto moved = world.raycast({300.0f, 8.0f, 300.0f}, {0, -1, 0}, 10.0f, 1u << 1);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->body, boxes[5].body);
}

TEST(PhysicsQuery, OfTwoBodiesHitAsNearTheOlderIsTheFirstHit) {
    PhysicsWorld world;
    PhysicsBody* older = addBox(world, {0, 0, 5}, 1.0f, BodyType::Static);
    // Fills the world between the two creations. The first of these starts at x = 9.5, well off
    // the ray along x = 0.
    for (int i = 0; i < 100; ++i) addBox(world, {i * 4.0f + 10.0f, 0, 0}, 1.0f, BodyType::Static);
    PhysicsBody* newer = addBox(world, {0, 0, 5}, 1.0f, BodyType::Static);
    // Repeated with a step in between, so the tie must fall the same way before and after the
    // world has been stepped.
    for (int i = 0; i < 3; ++i) {
        const auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, older);
        world.step(0.02f);
    }
    EXPECT_NE(newer, older);
}

// A ball's overlap is answered without Bullet's contact test for boxes, balls, capsules and bodies
// made of them; the answers must be the ones that test gives, edges and caps included.
TEST(PhysicsQuery, OverlapSphereAnswersAsBulletsContactTestDoes) {
    PhysicsWorld world;
    // A turn about a slanted axis, so no shape lines up with the world axes and the local frame
    // matters in each answer.
    const glm::quat turned = glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.3f, 1.0f, -0.2f)));
    auto add = [&](const glm::vec3& at, std::vector<ShapeDesc> shapes) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.position = at;
        d.rotation = turned;
        d.shapes = std::move(shapes);
        return world.createBody(d);
    };
    const std::vector<PhysicsBody*> bodies = {
        add({0, 0, 0}, {ShapeDesc::Box({1.5f, 0.4f, 0.8f})}),
        add({10, 0, 0}, {ShapeDesc::Sphere(0.9f)}),
        add({20, 0, 0}, {ShapeDesc::Capsule(0.4f, 2.0f, 0)}),
        add({30, 0, 0}, {ShapeDesc::Capsule(0.35f, 1.8f, 1)}),
        add({40, 0, 0}, {ShapeDesc::Capsule(0.3f, 1.2f, 2)}),
        add({50, 0, 0}, {ShapeDesc::Box({2.0f, 0.5f, 0.9f}, {0, 0.5f, 0}), ShapeDesc::Box({1.0f, 0.4f, 0.8f}, {-0.3f, 1.3f, 0}),
                         ShapeDesc::Sphere(0.3f, {1.8f, 0.2f, 0})}),
    };
    struct Touch : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                                 int) override {
            // Bullet also reports pairs that are close but still apart, with a positive distance,
            // so the callback being called does not yet mean a touch.
            if (pt.getDistance() <= 0.0f) touched = true;
            return 0;
        }
        bool touched = false;
    };
    std::uint32_t seed = 11;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / float(1u << 24);
    };
    int touches = 0, misses = 0;
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        for (int i = 0; i < 400; ++i) {
            // Each axis is offset by at most 2 m and the radius stays below 1.25, while the bodies
            // stand 10 m apart, so each ball tests the body it is aimed at.
            const glm::vec3 centre = bodies[k]->position() + glm::vec3(next() - 0.5f, next() - 0.5f, next() - 0.5f) * 4.0f;
            const float radius = 0.05f + next() * 1.2f;
            // Bullet's collision object keeps a pointer to the shape without owning it, so the
            // ball is declared first and outlives the probe.
            btSphereShape ball(radius);
            btCollisionObject probe;
            probe.setCollisionShape(&ball);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)));
            Touch bullet;
            world.bulletWorld()->contactPairTest(&probe, bodies[k]->bulletBody(), bullet);
            const std::vector<PhysicsBody*> found = world.overlapSphere(centre, radius);
            const bool ours = std::find(found.begin(), found.end(), bodies[k]) != found.end();
            EXPECT_EQ(ours, bullet.touched) << "body " << k << ", ball " << i;
            (bullet.touched ? touches : misses) += 1;
        }
    }
    // Of the 2400 balls a fair share must fall on each side; otherwise an overlap that gives one
    // constant answer could pass nearly unnoticed.
    EXPECT_GT(touches, 500);
    EXPECT_GT(misses, 500) << touches;
}

// A body without shapes (a rigidbody with no collider on) is Bullet's 1 cm stand-in ball, not
// something a ray or an overlap may meet; given a shape it is met again.
TEST(PhysicsQuery, ABodyWithoutShapesIsMetByNoQuery) {
    PhysicsWorld world;
    BodyDesc d;
    d.type = BodyType::Kinematic;
    d.position = {0, 0, 5};
    PhysicsBody* limb = world.createBody(d);
    world.step(0.02f);
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f).has_value());
    EXPECT_TRUE(world.raycastAll({0, 0, 0}, {0, 0, 1}, 10.0f).empty());
    EXPECT_TRUE(world.overlapSphere({0, 0, 5}, 0.5f).empty());
    // No step follows, so the new shape has to be found by the queries at once.
    limb->setShapes({ShapeDesc::Sphere(0.3f)});
    const auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, limb);
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 0.5f), (std::vector<PhysicsBody*>{limb}));
}
