#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Counts the contact callbacks an object hears, by kind ("enter", "stay", "exit",
// "trigger enter", ...), and what it heard last.
class ContactRecorder : public Component {
public:
    std::map<std::string, int> counts;
    float lastSpeed = 0.0f;
    Collider* lastOther = nullptr;
    bool disableOnEnter = false;

protected:
    void OnCollisionEnter(const Collision& c) override {
        ++counts["enter"];
        lastSpeed = glm::length(c.relativeVelocity);
        lastOther = c.collider;
        if (disableOnEnter) c.collider->SetEnabled(false);  // tears a body out mid-delivery
    }
    void OnCollisionStay(const Collision&) override { ++counts["stay"]; }
    void OnCollisionExit(const Collision&) override { ++counts["exit"]; }
    void OnTriggerEnter(Collider& other) override {
        ++counts["trigger enter"];
        lastOther = &other;
    }
    void OnTriggerStay(Collider&) override { ++counts["trigger stay"]; }
    void OnTriggerExit(Collider&) override { ++counts["trigger exit"]; }
};

class PhysicsComponents : public ::testing::Test {
protected:
    PhysicsComponents() {
        auto clock = std::make_unique<ManualClock>();
        _clock = clock.get();
        world = std::make_unique<World>(std::move(clock));
        physics = &world->EmplaceSystem<PhysicsSystem>(0);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }
    GameObject* Ground() {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        return g;
    }
    GameObject* Crate(const Vector3& at) {
        GameObject* c = GameObject::Create("Crate");
        c->transform()->SetPosition(at);
        c->AddComponent<BoxCollider>();
        c->AddComponent<Rigidbody>()->SetMass(10.0f);
        return c;
    }

    std::unique_ptr<World> world;
    PhysicsSystem* physics = nullptr;

private:
    ManualClock* _clock = nullptr;
};

}  // namespace

TEST_F(PhysicsComponents, RigidbodyFallsOntoAStaticColliderAndMovesItsTransform) {
    Ground();
    GameObject* crate = Crate({0, 3, 0});
    Run(2.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(crate->GetComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST_F(PhysicsComponents, BothObjectsHearEnterStayAndExitOnce) {
    GameObject* ground = Ground();
    GameObject* crate = Crate({0, 1.5f, 0});
    auto* onGround = ground->AddComponent<ContactRecorder>();
    auto* onCrate = crate->AddComponent<ContactRecorder>();
    Run(1.5f);
    crate->transform()->SetPosition({0, 10, 0});  // code moves it away: the body teleports
    Run(0.1f);
    for (ContactRecorder* r : {onGround, onCrate}) {
        EXPECT_EQ(r->counts["enter"], 1);
        EXPECT_EQ(r->counts["exit"], 1);
        EXPECT_GT(r->counts["stay"], 20);
    }
    EXPECT_EQ(onCrate->lastOther, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(onGround->lastOther, crate->GetComponent<BoxCollider>());
    EXPECT_NEAR(onCrate->lastSpeed, 4.4f, 0.5f) << "impact speed of a 1 m fall";
}

TEST_F(PhysicsComponents, TriggerOverlapReachesBothObjects) {
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 4});
    box->SetIsTrigger(true);
    auto* onZone = zone->AddComponent<ContactRecorder>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    ball->AddComponent<Rigidbody>();
    auto* onBall = ball->AddComponent<ContactRecorder>();
    Run(2.0f);
    for (ContactRecorder* r : {onZone, onBall}) {
        EXPECT_EQ(r->counts["trigger enter"], 1);
        EXPECT_EQ(r->counts["trigger exit"], 1);
        EXPECT_EQ(r->counts["enter"], 0);
    }
    EXPECT_EQ(onZone->lastOther, ball->GetComponent<SphereCollider>());
    EXPECT_LT(ball->transform()->position().y, -3.0f) << "a trigger never stops anything";
}

// A rigidbody without a collider on (a pedestrian's limb while it walks) is no shape a trigger could
// name: the trigger hears nothing of it, and hears a plain enter once a collider comes on inside.
TEST_F(PhysicsComponents, TriggerHearsARigidbodyOnlyOnceItHasACollider) {
    for (const bool capsule : {false, true}) {
        SCOPED_TRACE(capsule ? "capsule trigger" : "box trigger");
        GameObject* zone = GameObject::Create("Zone");
        Collider* trigger = nullptr;
        if (capsule) {
            auto* c = zone->AddComponent<CapsuleCollider>();
            c->SetHeight(3.0f);
            c->SetRadius(1.0f);
            trigger = c;
        } else {
            auto* b = zone->AddComponent<BoxCollider>();
            b->SetSize({4, 4, 4});
            trigger = b;
        }
        trigger->SetIsTrigger(true);
        auto* onZone = zone->AddComponent<ContactRecorder>();
        GameObject* limb = GameObject::Create("Limb");
        limb->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* part = GameObject::Create("Part", limb->transform());
        auto* box = part->AddComponent<BoxCollider>();
        box->SetSize({0.3f, 0.3f, 0.3f});
        box->SetEnabled(false);
        Run(0.5f);
        EXPECT_TRUE(onZone->counts.empty());
        box->SetEnabled(true);
        Run(0.1f);
        EXPECT_EQ(onZone->counts["trigger enter"], 1);
        EXPECT_EQ(onZone->lastOther, box);
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(limb);
    }
}

TEST_F(PhysicsComponents, TimeScaleScalesTheSimulation) {
    struct Case {
        float scale;
        float expectedDrop;  // free fall over 1 s of frames: 0.5 g (scale t)^2
    } cases[] = {{1.0f, 4.9f}, {0.5f, 1.23f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 100, 0});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
        Time::SetTimeScale(c.scale);
        Run(1.0f);
        Time::SetTimeScale(1.0f);
        EXPECT_NEAR(100.0f - ball->transform()->position().y, c.expectedDrop, 0.15f) << c.scale;
        Object::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsComponents, ChildCollidersAreShapesOfTheRigidbodyAndQueriesFindThem) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 5, 0});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* bumper = GameObject::Create("Bumper", car->transform());
    bumper->transform()->SetLocalPosition({0, 0, 2});
    auto* bumperBox = bumper->AddComponent<BoxCollider>();
    ASSERT_EQ(rb->colliders().size(), 1u);
    EXPECT_EQ(bumperBox->attachedRigidbody(), rb);
    Run(0.1f);
    auto hit = physics->Raycast({0, 5, 10}, {0, 0, -1}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, bumperBox);
    EXPECT_EQ(hit->rigidbody, rb);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    EXPECT_NEAR(rb->worldCenterOfMass().z, 2.0f, 1e-4f) << "the mass sits in the only shape";
    // Removing the rigidbody leaves the bumper as static scenery of its own.
    rb->SetEnabled(false);
    EXPECT_EQ(bumperBox->attachedRigidbody(), nullptr);
    ASSERT_NE(bumperBox->body(), nullptr);
    EXPECT_EQ(bumperBox->body()->type(), BodyType::Static);
}

TEST_F(PhysicsComponents, MovingAStaticColliderMovesItsBody) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    Run(0.05f);
    EXPECT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f).has_value());
    wall->transform()->SetPosition({20, 0, 0});
    Run(0.05f);
    EXPECT_FALSE(physics->Raycast({0, 5, 0}, {0, -1, 0}, 10.0f).has_value());
    EXPECT_TRUE(physics->Raycast({20, 5, 0}, {0, -1, 0}, 10.0f).has_value());
    // Bodies follow only transforms that moved: a parent's move moves its children's bodies too,
    // a layer change is followed even when nothing moved.
    GameObject* sign = GameObject::Create("Sign", wall->transform());
    sign->transform()->SetLocalPosition({0, 3, 0});
    sign->AddComponent<BoxCollider>();
    Run(0.05f);
    wall->transform()->SetPosition({-20, 0, 0});
    Run(0.05f);
    EXPECT_TRUE(physics->Raycast({-20, 10, 0}, {0, -1, 0}, 8.0f, 1u << 0).has_value());
    EXPECT_FALSE(physics->Raycast({20, 10, 0}, {0, -1, 0}, 20.0f).has_value());
    sign->SetLayer(4);
    Run(0.05f);
    EXPECT_TRUE(physics->Raycast({-20, 10, 0}, {0, -1, 0}, 8.0f, 1u << 4).has_value());
}

TEST_F(PhysicsComponents, DisablingAColliderInsideAContactCallbackIsSafe) {
    Ground();
    GameObject* a = Crate({0, 1.0f, 0});
    GameObject* b = Crate({0, 2.5f, 0});
    a->AddComponent<ContactRecorder>()->disableOnEnter = true;
    b->AddComponent<ContactRecorder>();
    Run(2.0f);  // a's first contact removes the other side's body while pairs are being delivered
    EXPECT_GE(a->GetComponent<ContactRecorder>()->counts["enter"], 1);
}

TEST_F(PhysicsComponents, EachColliderKindRestsAtItsOwnHeight) {
    // A flat mesh as ground; bodies dropped from 3 m come to rest with their lowest point on it.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshCollider>()->SetMesh(mesh);
    struct Case {
        const char* what;
        std::function<void(GameObject*)> build;
        float restHeight;
    } cases[] = {
        {"box", [](GameObject* g) { g->AddComponent<BoxCollider>()->SetSize({1, 0.4f, 1}); }, 0.2f},
        {"scaled box", [](GameObject* g) { g->transform()->SetLocalScale({2, 2, 2}); g->AddComponent<BoxCollider>(); }, 1.0f},
        {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.3f); }, 0.3f},
        {"standing capsule", [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetRadius(0.25f);
             c->SetHeight(1.8f);
         }, 0.9f},
        {"shifted box", [](GameObject* g) {
             auto* b = g->AddComponent<BoxCollider>();
             b->SetCenter({0, 0.5f, 0});
         }, 0.0f},
    };
    float x = -20.0f;
    for (const Case& c : cases) {
        GameObject* body = GameObject::Create(c.what);
        body->transform()->SetPosition({x += 6.0f, 3.0f, 0});
        c.build(body);
        auto* rb = body->AddComponent<Rigidbody>();
        rb->SetAngularDrag(5.0f);  // no rolling away
        Run(3.0f);
        EXPECT_NEAR(body->transform()->position().y, c.restHeight, 0.04f) << c.what;
    }
}

TEST_F(PhysicsComponents, InterpolationDrawsBetweenSteps) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 100, 0});
    ball->AddComponent<SphereCollider>();
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetInterpolation(true);
    Run(0.5f);
    // At 60 frames a second over 50 steps a second, some frames run no step; with interpolation
    // the drawn height still changes every frame, and always lies between the last two steps.
    float previous = ball->transform()->position().y;
    for (int i = 0; i < 12; ++i) {
        Run(1.0f / 60.0f);
        const float y = ball->transform()->position().y;
        EXPECT_LT(y, previous) << "frame " << i;
        EXPECT_GE(y, rb->body()->position().y - 1e-4f);
        previous = y;
    }
}

TEST_F(PhysicsComponents, FixedJointTowsABodyAndLetsGoWhenItIsDestroyed) {
    Ground();
    GameObject* truck = Crate({0, 0.5f, 0});
    GameObject* towed = Crate({0, 0.5f, -2});
    auto* joint = truck->AddComponent<FixedJoint>();
    joint->SetConnectedBody(towed->GetComponent<Rigidbody>());
    EXPECT_TRUE(joint->isJoined());
    Run(0.2f);
    truck->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    Run(0.5f);
    const float gap = truck->transform()->position().z - towed->transform()->position().z;
    EXPECT_NEAR(gap, 2.0f, 0.1f) << "the towed crate keeps its distance";
    EXPECT_GT(towed->transform()->position().z, -1.7f) << "and came along";
    Object::Destroy(towed);
    Run(0.1f);
    EXPECT_EQ(joint->connectedBody(), nullptr);
    EXPECT_FALSE(joint->isJoined());
    Run(0.2f);  // nothing left to hold: no crash, no joint
}

// Templates set the fields before the body exists: a crate made from a document must behave like
// one built in code, with its mass, trigger flag and shape size applied when it wakes.
TEST_F(PhysicsComponents, TemplatesSetColliderAndBodyFields) {
    PhysicsRegistration::Register();
    Ground();
    auto crate = Template::FromJson("crate", nlohmann::json::parse(R"({
        "name": "Crate", "position": [0, 3, 0],
        "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 0, 0]}},
            {"type": "Rigidbody", "fields": {"mass": 25, "useGravity": true}}
        ],
        "children": [{"name": "Sensor", "components": [{"type": "SphereCollider",
            "fields": {"isTrigger": true, "radius": 3}}]}]})"));
    ASSERT_NE(crate, nullptr);
    GameObject* object = crate->Instantiate();
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->GetComponent<Rigidbody>()->mass(), 25.0f);
    EXPECT_TRUE(object->transform()->Find("Sensor")->gameObject()->GetComponent<SphereCollider>()->isTrigger());
    Run(2.0f);
    EXPECT_NEAR(object->transform()->position().y, 1.0f, 0.05f) << "the 2 m box rests on its size";
}

// A collider made a trigger after it joined a rigidbody leaves the compound: it answers queries
// once, as a trigger on its own object's layer, and back as a shape of the body when made solid.
TEST_F(PhysicsComponents, ColliderTurnedTriggerUnderARigidbodyLeavesItsCompound) {
    GameObject* car = GameObject::Create("Car");
    car->SetLayer(9);
    car->transform()->SetPosition({0, 5, 0});
    car->AddComponent<BoxCollider>();
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* sensor = GameObject::Create("Sensor", car->transform());
    sensor->SetLayer(12);
    sensor->transform()->SetLocalPosition({0, 0, 3});
    auto* box = sensor->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    Run(0.1f);
    EXPECT_EQ(rb->colliders().size(), 1u);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto hits = [&](std::uint32_t mask) {
        int n = 0;
        for (const auto& h : physics->RaycastAll({0, 5, 10}, {0, 0, -1}, 20.0f, mask, QueryTriggers::Collide))
            n += h.collider == box ? 1 : 0;
        return n;
    };
    EXPECT_EQ(hits(1u << 9), 0) << "still a shape of the car's body";
    EXPECT_EQ(hits(1u << 12), 1);
    box->SetIsTrigger(false);
    Run(0.1f);
    EXPECT_EQ(rb->colliders().size(), 2u);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(hits(1u << 9), 1);
}

TEST_F(PhysicsComponents, FrozenAxesHoldTheBodyWhileTheOthersMove) {
    // A body moving diagonally in free space, held on one axis at a time (or none).
    struct Case {
        RigidbodyConstraints constraints;
        bool xMoves, yMoves, zMoves;
    };
    const Case cases[] = {
        {RigidbodyConstraints::None, true, true, true},
        {RigidbodyConstraints::FreezePositionX, false, true, true},
        {RigidbodyConstraints::FreezePositionY, true, false, true},
        {RigidbodyConstraints::FreezePositionZ, true, true, false},
    };
    for (const Case& c : cases) {
        GameObject* crate = Crate({0, 10, 0});
        auto* body = crate->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        Run(0.1f);
        body->SetVelocity({2, 2, 2});
        body->SetConstraints(c.constraints);
        body->AddForce({50, 50, 50});
        Run(1.0f);
        const Vector3 p = crate->transform()->position();
        SCOPED_TRACE(static_cast<int>(c.constraints));
        EXPECT_EQ(std::abs(p.x) > 0.5f, c.xMoves);
        EXPECT_EQ(std::abs(p.y - 10.0f) > 0.5f, c.yMoves);
        EXPECT_EQ(std::abs(p.z) > 0.5f, c.zMoves);
        Object::Destroy(crate);
        Run(0.05f);
    }
}

// A kinematic body follows its transform; only a move asked of the body itself comes back to the
// transform. Read back from the physics engine a pose differs by rounding, and writing it over the
// transform every step would move the transform (and all under it) while nothing moved.
TEST_F(PhysicsComponents, AKinematicBodyGivesBackOnlyTheMovesAskedOfIt) {
    GameObject* limb = Crate({0, 2, 0});
    auto* rb = limb->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    const Quaternion turned = glm::normalize(Quaternion(0.9f, 0.1f, 0.37f, -0.21f));
    limb->transform()->SetPositionAndRotation({1.25f, 2.0f, -3.5f}, turned);
    Run(0.1f);
    const std::uint64_t version = limb->transform()->worldVersion();
    Run(0.5f);
    EXPECT_EQ(limb->transform()->worldVersion(), version) << "the transform was written while nothing moved";
    EXPECT_EQ(limb->transform()->rotation(), turned);
    EXPECT_NEAR(glm::length(rb->position() - Vector3(1.25f, 2.0f, -3.5f)), 0.0f, 1e-5f);

    rb->MovePosition({4.0f, 2.0f, 0.0f});
    Run(0.1f);
    EXPECT_NEAR(glm::length(limb->transform()->position() - Vector3(4.0f, 2.0f, 0.0f)), 0.0f, 1e-5f);
}

// A ragdoll's limb while it is animated: kinematic, its colliders switched off. It has no physics
// body (it would touch nothing) until something needs one, and then it gets one at once.
TEST_F(PhysicsComponents, AKinematicBodyWithoutCollidersGetsAPhysicsBodyOnlyWhenItNeedsOne) {
    struct Case {
        const char* need;
        std::function<void(GameObject& limb, BoxCollider& box)> make;
        bool kinematicAfter;
    };
    const Case cases[] = {
        {"a collider joins it", [](GameObject&, BoxCollider& box) { box.SetEnabled(true); }, true},
        {"it stops being kinematic",
         [](GameObject& limb, BoxCollider&) { limb.GetComponent<Rigidbody>()->SetIsKinematic(false); }, false},
        {"a joint holds it", [](GameObject& limb, BoxCollider&) { limb.AddComponent<FixedJoint>()->SetConnectedBody(nullptr); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        const std::size_t before = physics->world().bodyCount();
        // Put together switched off and woken whole, as a template's copy is.
        GameObject* limb = GameObject::Create("Limb");
        limb->SetActive(false);
        limb->transform()->SetPosition({0, 5, 0});
        auto* rb = limb->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        GameObject* part = GameObject::Create("Part", limb->transform());
        auto* box = part->AddComponent<BoxCollider>();
        box->SetEnabled(false);
        limb->SetActive(true);
        Run(0.1f);
        EXPECT_EQ(rb->body(), nullptr);
        EXPECT_EQ(physics->world().bodyCount(), before);
        // Moved by code meanwhile, it is simply there.
        rb->MovePosition({1, 5, 0});
        EXPECT_EQ(limb->transform()->position(), Vector3(1, 5, 0));

        c.make(*limb, *box);
        ASSERT_NE(rb->body(), nullptr);
        EXPECT_EQ(rb->isKinematic(), c.kinematicAfter);
        EXPECT_NEAR(glm::length(rb->position() - Vector3(1, 5, 0)), 0.0f, 1e-5f) << "made where the limb stands";
        Run(0.2f);
        EXPECT_EQ(limb->transform()->position().y < 4.9f, !c.kinematicAfter) << "only a simulated body falls";
        Object::DestroyImmediate(limb);
        EXPECT_EQ(physics->world().bodyCount(), before);
    }
}
