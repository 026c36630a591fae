/*
 * Runs a chain of twelve self-driving objects for 600 uneven frames and compares a hash of their
 * final positions and rotations with a stored value. The objects are built from a JSON template,
 * so reflection and references between objects take part as well as timing. Any change in the
 * order or timing of updates, routines or delayed calls can shift the motion and so change the
 * hash.
 */
#include "tests/engine/core/WorldFixture.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;

namespace {

// Drives itself with every timing feature of the core: Update and FixedUpdate on their deltas, a
// routine on scaled waits, a repeating delayed call, a reference to another object.
class Wanderer : public Component {
public:
    float speed = 1.0f;
    float turnEvery = 0.5f;
    Ref<Transform> leader;
    static void Reflect(TypeBuilder<Wanderer>& t) {
        // These names are what the JSON fields below and InvokeRepeating's "Boost" refer to, so
        // renaming one here means renaming it there.
        t.Field("speed", &Wanderer::speed).Field("turnEvery", &Wanderer::turnEvery).Field("leader", &Wanderer::leader).Method("Boost", &Wanderer::Boost);
    }
    void Boost() { _boost += 0.25f; }

protected:
    void Start() override {
        StartRoutine(Turn());
        // The first call comes after 0.3 s and then one every 0.7 s, each adding 0.25 to the
        // acceleration used in FixedUpdate.
        InvokeRepeating("Boost", 0.3f, 0.7f);
    }
    void FixedUpdate() override { _velocity += Time::fixedDeltaTime() * (speed + _boost); }
    void Update() override {
        transform()->Translate({0, 0, _velocity * Time::deltaTime()});
        // The first car has no leader, so it alone keeps the turns made by the routine; the others
        // are turned to face their leader every frame.
        if (leader) transform()->LookAt(*leader);
    }
    Routine Turn() {
        for (;;) {
            // The wait is what hands control back to the engine; without it the loop would never
            // return.
            co_await WaitForSeconds(turnEvery);
            transform()->Rotate({0, 37, 0});
        }
    }

private:
    float _velocity = 0.0f;
    float _boost = 0.0f;
};

std::uint64_t HashState() {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over positions and rotations to 1/1000
    auto mix = [&](float v) {
        // Rounding to thousandths hides tiny float differences: 1.2344 and 1.2341 both become
        // 1234.
        auto q = static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1000.0));
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint64_t>(q >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (Wanderer* w : GameObject::FindObjectsOfType<Wanderer>()) {
        Vector3 p = w->transform()->position();
        Quaternion r = w->transform()->rotation();
        // q and -q are the same rotation, so the sign is fixed to keep them from giving two
        // hashes.
        if (r.w < 0) r = -r;
        for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) mix(v);
    }
    return hash;
}

class DeterminismTest : public coretest::WorldFixture {};

}  // namespace

TEST_F(DeterminismTest, SteppingAFixedSceneGivesAPinnedState) {
    TypeRegistry::Register<Wanderer>("Wanderer");
    nlohmann::json doc = {{"name", "Convoy"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 12; ++i) {
        // Every car gets its own pace, from speed 0.5 and a turn every 0.2 s for Car0 up to 3.25
        // and 0.75 s for Car11.
        nlohmann::json fields = {{"speed", 0.5 + 0.25 * i}, {"turnEvery", 0.2 + 0.05 * i}};
        // Each car follows the one before it, so a change in one car's path is passed down the
        // chain.
        if (i > 0) fields["leader"] = {{"ref", "Car" + std::to_string(i - 1)}};
        doc["children"].push_back({{"name", "Car" + std::to_string(i)},
                                   {"position", {i * 3.0, 0.0, 0.0}},
                                   {"components", {{{"type", "Wanderer"}, {"fields", fields}}}}});
    }
    auto convoy = Template::FromJson("convoy", doc);
    ASSERT_TRUE(convoy);
    convoy->Instantiate();
    for (int frame = 0; frame < 600; ++frame) {
        if (frame == 200) Time::SetTimeScale(0.5f);
        if (frame == 400) Time::SetTimeScale(1.0f);
        // Every seventh frame, starting with frame 0, lasts twice as long as the others.
        Step(1, frame % 7 == 0 ? 1.0 / 30.0 : 1.0 / 60.0);  // an uneven frame rhythm
    }
    ASSERT_EQ(GameObject::FindObjectsOfType<Wanderer>().size(), 12u);
    // Guards against pinning the hash of a scene in which nothing moves.
    EXPECT_GT(std::abs(GameObject::Find("Car11")->transform()->position().z), 1.0f);  // it moved
    EXPECT_EQ(HashState(), 7502230140609526124ull) << "if a change of frame order or timing was intended, update the pinned hash";
}
