#include "tests/engine/core/Recorder.h"
#include "tests/engine/core/WorldFixture.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

using namespace engine;
using coretest::Recorder;

namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public coretest::WorldFixture {
protected:
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
};

// Writes the loop's system callbacks into the same journal as the components.
class JournalSystem : public EngineSystem {
public:
    JournalSystem(Journal* journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void OnBeginFrame() override { _journal->push_back(_label + ":BeginFrame"); }
    void OnFixedStep(float) override { _journal->push_back(_label + ":FixedStep"); }
    void OnUpdate() override { _journal->push_back(_label + ":SysUpdate"); }
    void OnLateUpdate() override { _journal->push_back(_label + ":SysLateUpdate"); }
    void OnRender() override { _journal->push_back(_label + ":Render"); }
    void OnEndFrame() override { _journal->push_back(_label + ":EndFrame"); }

private:
    Journal* _journal;
    std::string _label;
};

}  // namespace

TEST_F(LifecycleTest, CallbacksFollowTheFrameOrder) {
    GameObject* go = GameObject::Create("Car");
    go->AddComponent<Recorder>(&journal, "a");
    go->AddComponent<Recorder>(&journal, "b");
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));  // at creation

    // A 0.03 s frame holds one fixed step of 0.02 s; the next 0.01 s frame completes the second.
    struct FrameCase {
        double dt;
        Journal expected;
    };
    const FrameCase frames[] = {
        {0.03, {"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                "b:LateUpdate"}},
        {0.01, {"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
        {0.005, {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    };
    for (const FrameCase& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << Time::frameCount() + 1);
        Step(1, f.dt);
        EXPECT_EQ(Take(), f.expected);
    }
}

TEST_F(LifecycleTest, SystemsRunBetweenComponentPhasesInOrder) {
    world->EmplaceSystem<JournalSystem>(10, &journal, "late");
    world->EmplaceSystem<JournalSystem>(-5, &journal, "early");
    GameObject::Create("X")->AddComponent<Recorder>(&journal, "c");
    Take();
    Step(1, 0.02);
    EXPECT_EQ(Take(), (Journal{"early:BeginFrame", "late:BeginFrame", "c:Start", "c:FixedUpdate", "early:FixedStep",
                               "late:FixedStep", "c:Update", "early:SysUpdate", "late:SysUpdate", "c:LateUpdate",
                               "early:SysLateUpdate", "late:SysLateUpdate", "early:Render", "late:Render",
                               "early:EndFrame", "late:EndFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndDisabledComponentsForStart) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    Recorder* r = child->AddComponent<Recorder>(&journal, "r");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(Take().empty());  // no Awake while the hierarchy is inactive
    Step(1, 0.001);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"r:Awake", "r:OnEnable"}));
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"r:OnDisable"}));
    Step(1, 0.001);
    EXPECT_TRUE(Take().empty());  // a disabled component is not started
    r->SetEnabled(true);
    Step(1, 0.005);
    EXPECT_EQ(Take(), (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"r:OnDisable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    parent->SetActive(true);
    Step(1, 0.005);
    EXPECT_EQ(Take(), (Journal{"r:OnEnable", "r:Update", "r:LateUpdate"}));  // Start only once
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("Spawner");
    Recorder* spawner = go->AddComponent<Recorder>(&journal, "s");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder& self) {
        if (spawned) return;
        spawned = true;
        self.gameObject()->AddComponent<Recorder>(&journal, "n");
    };
    Step(1, 0.01);
    EXPECT_EQ(Take(), (Journal{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "n:Awake", "n:OnEnable",
                               "s:LateUpdate"}));
    Step(1, 0.01);
    EXPECT_EQ(Take(), (Journal{"n:Start", "s:FixedUpdate", "n:FixedUpdate", "s:Update", "n:Update",
                               "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    GameObject::Create("A")->AddComponent<Recorder>(&journal, "a");
    GameObject* off = GameObject::Create("B");
    off->AddComponent<Recorder>(&journal, "b");
    off->SetActive(false);
    Take();
    world->SetApplicationPaused(true);
    world->SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Journal{"a:Pause", "a:Resume"}));
}
