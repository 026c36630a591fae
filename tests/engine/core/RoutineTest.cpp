#include "tests/engine/core/WorldFixture.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Runs routines that note the frame (or time) at which each wait ended.
class Runner : public Component {
public:
    Journal* journal = nullptr;
    int counter = 0;

    Routine Waits(float scaled, float real) {
        journal->push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        journal->push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(scaled);
        journal->push_back("scaled@" + std::to_string(Time::frameCount()));
        co_await WaitForSecondsRealtime(real);
        journal->push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine CountForever() {
        struct Guard {  // its destructor shows the routine's frame was freed
            Journal* j;
            ~Guard() { j->push_back("freed"); }
        } guard{journal};
        for (;;) {
            ++counter;
            co_await NextFrame();
        }
    }
    Routine Child() {
        co_await WaitForSeconds(0.05f);
        journal->push_back("child done@" + std::to_string(Time::frameCount()));
    }
    Routine Parent() {
        co_await Child();
        journal->push_back("parent resumed@" + std::to_string(Time::frameCount()));
        co_await WaitUntil([this] { return counter >= 3; });
        journal->push_back("until@" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        journal->push_back("end of frame");
    }
    void Tick() { journal->push_back("tick@" + std::to_string(Time::frameCount())); }
    static void Reflect(TypeBuilder<Runner>& type) { type.Method("Tick", &Runner::Tick); }
};

class RoutineTest : public coretest::WorldFixture {
protected:
    RoutineTest() {
        TypeRegistry::Register<Runner>("Runner");
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        runner->journal = &journal;
    }
    Runner* runner = nullptr;
};

}  // namespace

TEST_F(RoutineTest, WaitsUnderTimeScales) {
    // 0.1 s of scaled time and 0.1 s of real time, at 0.05 s per frame.
    struct Case {
        float timeScale;
        Journal expected;
    };
    const Case cases[] = {
        {1.0f, {"begin@0", "frame@1", "scaled@3", "real@5"}},
        {0.5f, {"begin@0", "frame@1", "scaled@5", "real@7"}},
        {0.0f, {"begin@0", "frame@1"}},  // scaled waits never end while time stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        world.reset();
        world = std::make_unique<World>(std::make_unique<ManualClock>(0.05));
        auto* r = GameObject::Create("R")->AddComponent<Runner>();
        Journal j;
        r->journal = &j;
        Time::SetTimeScale(c.timeScale);
        r->StartRoutine(r->Waits(0.1f, 0.1f));
        for (int i = 0; i < 10; ++i) world->Frame();
        EXPECT_EQ(j, c.expected);
    }
}

TEST_F(RoutineTest, RealTimeWaitsIgnoreTheTimeScale) {
    struct Case {
        float timeScale;
        int endFrame;
    };
    // 0.1 s of real time at 0.05 s per frame, started before the first frame: it ends in frame 2.
    for (const Case& c : {Case{0.0f, 2}, Case{0.5f, 2}, Case{1.0f, 2}, Case{3.0f, 2}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        world.reset();
        world = std::make_unique<World>(std::make_unique<ManualClock>(0.05));
        auto* r = GameObject::Create("R")->AddComponent<Runner>();
        r->journal = &journal;
        journal.clear();
        Time::SetTimeScale(c.timeScale);
        auto realWait = [](Runner* self) -> Routine {
            co_await WaitForSecondsRealtime(0.1f);
            self->journal->push_back("real@" + std::to_string(Time::frameCount()));
        };
        r->StartRoutine(realWait(r));
        for (int i = 0; i < 4; ++i) world->Frame();
        EXPECT_EQ(journal, (Journal{"real@" + std::to_string(c.endFrame)}));
    }
}

TEST_F(RoutineTest, NestedRoutinesConditionsAndEndOfFrame) {
    runner->StartRoutine(runner->CountForever());
    runner->StartRoutine(runner->Parent());
    Step(6, 0.02);
    // The parent goes on in the frame its child ends; a condition is first asked the next frame.
    EXPECT_EQ(journal, (Journal{"child done@3", "parent resumed@3", "until@4", "end of frame"}));
    EXPECT_EQ(world->scheduler().runningCount(), 1u);  // only CountForever still runs
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentOrObjectButNotWhenDisabled) {
    RoutineHandle h = runner->StartRoutine(runner->CountForever());
    Step(2);
    EXPECT_EQ(runner->counter, 3);
    runner->SetEnabled(false);  // disabling alone keeps routines going
    Step(1);
    EXPECT_EQ(runner->counter, 4);
    EXPECT_TRUE(h.IsRunning());

    runner->gameObject()->SetActive(false);  // deactivation stops them and frees their frames
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(journal, (Journal{"freed"}));
    Step(1);
    EXPECT_EQ(runner->counter, 4);

    testsupport::LogCapture log;
    EXPECT_TRUE(runner->StartRoutine(runner->CountForever()).IsNull());  // inactive: refused
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
    runner->gameObject()->SetActive(true);

    journal.clear();
    runner->StartRoutine(runner->CountForever());
    Object::Destroy(runner->gameObject());
    Step(1);
    EXPECT_EQ(journal, (Journal{"freed"}));
    EXPECT_EQ(world->scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineRunsNoMoreOnceItsOwnerIsMarkedForDestruction) {
    // The object is freed only at the end of the frame; its routines must not run in between,
    // whether it was marked between frames or by a routine earlier in the same step. The quiet
    // frames first let the step settle into leaving unchanged owners alone.
    for (const bool byARoutine : {false, true}) {
        SCOPED_TRACE(byARoutine ? "marked by a routine earlier in the step" : "marked between frames");
        bool armed = false;
        auto* victim = GameObject::Create("Victim")->AddComponent<Runner>();
        victim->journal = &journal;
        auto killer = [](Component* target, const bool* when) -> Routine {
            for (;;) {
                co_await NextFrame();
                if (*when) break;
            }
            Object::Destroy(target);
        };
        if (byARoutine) runner->StartRoutine(killer(victim, &armed));  // started first: earlier in the step
        const RoutineHandle h = victim->StartRoutine(victim->CountForever());
        Step(3);
        ASSERT_EQ(victim->counter, 4);
        const int counted = victim->counter;
        if (byARoutine)
            armed = true;
        else
            Object::Destroy(victim);
        // The counter is read in the frame, before the object is freed at its end.
        int seen = -1;
        auto* watcher = GameObject::Create("Watcher")->AddComponent<Runner>();
        auto watch = [](Runner* r, int* out) -> Routine {
            co_await NextFrame();
            *out = r->counter;
        };
        watcher->StartRoutine(watch(victim, &seen));
        Step(1);
        EXPECT_EQ(seen, counted);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
    RoutineHandle a = runner->StartRoutine(runner->CountForever());
    RoutineHandle b = runner->StartRoutine(runner->CountForever());
    runner->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    runner->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());

    // A routine that stops every routine of its component, itself included, mid-run.
    auto selfStopping = [](Runner* r) -> Routine {
        co_await NextFrame();
        r->StopAllRoutines();
        r->journal->push_back("still running until the next wait");
        co_await NextFrame();
        r->journal->push_back("never");
    };
    journal.clear();
    runner->StartRoutine(selfStopping(runner));
    Step(3);
    EXPECT_EQ(journal, (Journal{"still running until the next wait"}));
}

TEST_F(RoutineTest, DelayedCallsByNameAndCallable) {
    runner->Invoke("Tick", 0.1f);
    runner->InvokeRepeating("Tick", 0.05f, 0.1f);
    int lambdaCalls = 0;
    runner->Invoke([&] { ++lambdaCalls; }, 0.0f, "lambda");
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    EXPECT_TRUE(runner->IsInvoking("lambda"));
    Step(6, 0.05);  // frames end at 0.05, 0.10, ... 0.30
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "tick@3", "tick@5"}));
    EXPECT_FALSE(runner->IsInvoking("lambda"));

    runner->CancelInvoke("Tick");
    EXPECT_FALSE(runner->IsInvoking());
    journal.clear();
    Step(4, 0.05);
    EXPECT_TRUE(journal.empty());

    testsupport::LogCapture log;
    runner->Invoke("NoSuchMethod", 0.1f);
    runner->InvokeRepeating("Tick", 0.0f, 0.0f);  // a zero rate would call for ever
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchMethod"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "above zero"));
    EXPECT_FALSE(runner->IsInvoking());
}

TEST_F(RoutineTest, DelayedCallsRunOnScaledTimeAndDieWithTheComponent) {
    int calls = 0;
    runner->InvokeRepeating([&] { ++calls; }, 0.0f, 0.1f, "tick");
    Time::SetTimeScale(0.0f);
    Step(10, 0.05);
    EXPECT_EQ(calls, 1);  // the first call is due at once; then scaled time stands still
    Time::SetTimeScale(1.0f);
    runner->gameObject()->SetActive(false);  // delayed calls go on while inactive
    Step(4, 0.05);
    EXPECT_EQ(calls, 3);
    Object::DestroyImmediate(runner);
    Step(4, 0.05);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineTest, SendMessageReachesComponentsWithTheMethod) {
    GameObject* go = runner->gameObject();
    EXPECT_EQ(go->SendMessage("Tick"), 1);
    EXPECT_EQ(go->SendMessage("Missing"), 0);  // no receiver is no error
    EXPECT_EQ(journal, (Journal{"tick@0"}));
}
