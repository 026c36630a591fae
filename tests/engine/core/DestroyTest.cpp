/*
 * Pins down when objects die and which callbacks they get on the way. Recorder components write
 * label:callback entries into the fixture's journal, so one comparison checks both the set of
 * calls and their order. Destroy only marks an object until the frame run by Step ends,
 * DestroyImmediate acts within the call, and resetting the world tears down what is left. Tests
 * clear the journal after their set-up, so that the entries from creation do not count.
 */
#include "tests/engine/core/Recorder.h"
#include "tests/engine/core/WorldFixture.h"

#include "engine/core/ObjectTable.h"
#include "engine/core/Ref.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using coretest::Recorder;

namespace {
using Journal = std::vector<std::string>;
class DestroyTest : public coretest::WorldFixture {
protected:
};
}  // namespace

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameThenRefsReadNull) {
    GameObject* car = GameObject::Create("Car");
    GameObject* wheel = GameObject::Create("Wheel", car->transform());
    Recorder* r = wheel->AddComponent<Recorder>(&journal, "w");
    Ref<GameObject> carRef = car;
    Ref<Recorder> recorderRef = r;
    Ref<Transform> wheelTransform = wheel->transform();
    // Lets the first frame pass, so that the start-up callbacks are over before the journal is
    // cleared.
    Step();
    journal.clear();

    Object::Destroy(car);
    EXPECT_TRUE(carRef);  // still there until the frame ends
    EXPECT_TRUE(car->IsDestroyRequested());
    Step();
    // The child went with its parent, without an Update in the frame of its destruction.
    EXPECT_EQ(journal, (Journal{"w:OnDisable", "w:OnDestroy"}));
    EXPECT_FALSE(carRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_FALSE(wheelTransform);
    EXPECT_EQ(GameObject::Find("Car"), nullptr);
    EXPECT_EQ(world->sceneManager().GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, ReusedSlotsDoNotReviveOldRefs) {
    Ref<GameObject> old = GameObject::Create("Old");
    Object::DestroyImmediate(old.Get());
    EXPECT_FALSE(old);
    // New objects take the freed slots; the old handle's generation no longer matches.
    for (int i = 0; i < 8; ++i) GameObject::Create("New");
    // Holds whichever of the new objects took the slot, since the handle compares generations and
    // not just positions.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(old == nullptr);
}

TEST_F(DestroyTest, DestroyImmediateComponentAndDelayedDestroy) {
    GameObject* go = GameObject::Create("Go");
    Recorder* a = go->AddComponent<Recorder>(&journal, "a");
    go->AddComponent<Recorder>(&journal, "b");
    journal.clear();
    Ref<Recorder> ra = a;
    Object::DestroyImmediate(a);
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ra);
    // Only b is left; the transform is not counted among the components.
    EXPECT_EQ(go->components().size(), 1u);

    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.1f);  // a tenth of a second of scaled time
    // 5 * 0.016 = 0.08 s is short of the delay, and two more frames make 0.112 s, which is past
    // it.
    Step(5, 0.016);
    EXPECT_TRUE(ref);
    Step(2, 0.016);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, OnDestroyOnlyAfterAwakeAndDestroyFromCallbacksIsSafe) {
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    // The object is already inactive, so this component never wakes. That is why no entry labelled
    // s may turn up below, not even OnDestroy.
    sleeping->AddComponent<Recorder>(&journal, "s");
    Object::Destroy(sleeping);

    // A component that destroys another object, and itself, from OnDestroy and Update.
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Recorder>(&journal, "o");
    GameObject* killer = GameObject::Create("Killer");
    Recorder* k = killer->AddComponent<Recorder>(&journal, "k");
    // The request comes in the middle of the frame, and from then on Killer gets no LateUpdate,
    // while Other still does.
    k->onUpdate = [&](Recorder& self) { Object::Destroy(self.gameObject()); };
    // This runs during the teardown at the end of the frame. Other is taken down in that same
    // frame, so one Step is enough for both.
    k->onDestroy = [&](Recorder&) { Object::Destroy(GameObject::Find("Other")); };
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"o:Start", "k:Start", "o:Update", "k:Update", "o:LateUpdate", "k:OnDisable",
                                "k:OnDestroy", "o:OnDisable", "o:OnDestroy"}));
    EXPECT_EQ(world->sceneManager().GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, DestroyImmediateFromOwnTeardownIsIgnored) {
    GameObject* go = GameObject::Create("Go");
    Recorder* r = go->AddComponent<Recorder>(&journal, "r");
    GameObject* child = GameObject::Create("Child", go->transform());
    Recorder* c = child->AddComponent<Recorder>(&journal, "c");
    // Both calls hit objects whose teardown is already under way. They must do nothing, or the
    // callbacks would run twice or the objects be freed while still in use.
    r->onDestroy = [go](Recorder& self) {
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(&self);
    };
    c->onDestroy = [child](Recorder&) { Object::DestroyImmediate(child); };
    Ref<GameObject> ref = go;
    journal.clear();
    Object::DestroyImmediate(go);
    // Each callback comes once, and the parent's component finishes before the child's begins.
    EXPECT_EQ(journal, (Journal{"r:OnDisable", "r:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, OnDestroyAtShutdownMayStillSpawnAndMakeScenes) {
    Recorder* r = GameObject::Create("Crate")->AddComponent<Recorder>(&journal, "crate");
    r->onDestroy = [this](Recorder&) {
        GameObject::Create("Debris")->AddComponent<Recorder>(&journal, "debris");  // the usual drop on destroy
        SceneManager::Instance().CreateScene("Late");  // the world is going: reach it as game code does
    };
    journal.clear();
    // Debris is born while the world is being torn down. It still wakes and is then destroyed with
    // its own callbacks, but gets no Start, as no further frame runs.
    world.reset();
    EXPECT_EQ(journal, (Journal{"crate:OnDisable", "crate:OnDestroy", "debris:Awake", "debris:OnEnable",
                                "debris:OnDisable", "debris:OnDestroy"}));
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAndWorldEndCleansUp) {
    // Taken while the fixture's world is alive, so it is an upper bound for what may remain once
    // that world has gone.
    std::size_t before = ObjectTable::LiveCount();
    {
        GameObject* go = GameObject::Create("Go");
        testsupport::LogCapture log;
        // An object cannot exist without its transform, so the request is refused with an error
        // and Go lives on.
        Object::Destroy(go->transform());
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be destroyed"));
        EXPECT_NE(GameObject::Find("Go"), nullptr);
        // Added after the Step, so this component has no Start or Update entries and only its
        // teardown is left to check.
        go->AddComponent<Recorder>(&journal, "g");
    }
    journal.clear();
    world.reset();  // everything is torn down with its callbacks
    EXPECT_EQ(journal, (Journal{"g:OnDisable", "g:OnDestroy"}));
    EXPECT_LE(ObjectTable::LiveCount(), before);
}
