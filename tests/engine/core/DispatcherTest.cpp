#include "tests/engine/core/WorldFixture.h"

#include "engine/core/Dispatcher.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A plain listener with a lifetime token.
struct Listener {
    Listener(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnEvent() { journal->push_back(name); }
    void OnValue(int v) { journal->push_back(name + "=" + std::to_string(v)); }
    void OnText(const std::string& text, int a, float b) {
        journal->push_back(name + ":" + text + std::to_string(a) + (b > 0 ? "+" : "-"));
    }
    const LifetimeToken& lifetime() const { return token; }
    Journal* journal;
    std::string name;
    LifetimeToken token;
};

// A component listener: destroyed objects never hear anything.
class ListeningComponent : public Component {
public:
    Journal* journal = nullptr;
    void OnEvent() { journal->push_back(name()); }
};

Journal* g_free = nullptr;
void FreeHandler(int v) { g_free->push_back("free=" + std::to_string(v)); }

class DispatcherTest : public coretest::WorldFixture {
protected:
    Dispatcher bus;
    Journal journal;
};

}  // namespace

TEST_F(DispatcherTest, DeliversInOrderAddedAndNothingForUnknownKeys) {
    Listener a(&journal, "A"), b(&journal, "B");
    EXPECT_EQ(bus.Broadcast("UpdateDrift", 5), 0);  // nobody listens: harmless, nothing kept
    bus.AddListener("UpdateDrift", &a, &Listener::OnValue);
    EXPECT_TRUE(journal.empty());

    bus.AddListener("CountDownEnds", &a, &Listener::OnEvent);
    bus.AddListener("CountDownEnds", &b, &Listener::OnEvent);
    g_free = &journal;
    bus.AddListener("UpdateDrift", &FreeHandler);
    bus.AddListener("Text", &b, &Listener::OnText);

    EXPECT_EQ(bus.Broadcast("CountDownEnds"), 2);
    bus.Broadcast("UpdateDrift", 7);
    bus.Broadcast("Text", std::string("x"), 3, 1.0f);
    EXPECT_EQ(journal, (Journal{"A", "B", "A=7", "free=7", "B:x3+"}));
}

TEST_F(DispatcherTest, OneSignaturePerKeyAndMismatchesAreClearErrors) {
    Listener a(&journal, "A");
    testsupport::LogCapture log;
    ASSERT_TRUE(bus.AddListener("UpdateCrash", &a, &Listener::OnValue));
    EXPECT_FALSE(bus.AddListener("UpdateCrash", &a, &Listener::OnEvent));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'UpdateCrash'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "void (*)(int)"));  // the signatures, readable
    log.Clear();
    EXPECT_EQ(bus.Broadcast("UpdateCrash"), 0);        // wrong shape: refused, nobody called
    EXPECT_EQ(bus.Broadcast("UpdateCrash", 1.5f), 0);  // float is not int
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateCrash"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(bus.Broadcast("UpdateCrash", 1), 1);

    // Once the last handler goes, the key is forgotten and may take another shape.
    EXPECT_TRUE(bus.RemoveListener("UpdateCrash", &a, &Listener::OnValue));
    EXPECT_FALSE(bus.HasListeners("UpdateCrash"));
    EXPECT_TRUE(bus.AddListener("UpdateCrash", &a, &Listener::OnEvent));
}

TEST_F(DispatcherTest, RemovalByTargetAndMethodLeavesOthersAlone) {
    Listener a(&journal, "A"), b(&journal, "B");
    bus.AddListener("K", &a, &Listener::OnEvent);
    bus.AddListener("K", &b, &Listener::OnEvent);
    // Removing what was never added disturbs nobody.
    EXPECT_FALSE(bus.RemoveListener("K", &a, &Listener::OnValue));
    EXPECT_FALSE(bus.RemoveListener("Other", &a, &Listener::OnEvent));
    EXPECT_TRUE(bus.RemoveListener("K", &a, &Listener::OnEvent));  // a handler rebuilt from the same pair
    bus.Broadcast("K");
    EXPECT_EQ(journal, (Journal{"B"}));

    auto id = bus.Subscribe<int>("V", [&](int v) { journal.push_back("lambda" + std::to_string(v)); });
    bus.Broadcast("V", 1);
    EXPECT_TRUE(bus.Unsubscribe("V", id));
    bus.Broadcast("V", 2);
    EXPECT_EQ(journal, (Journal{"B", "lambda1"}));
}

TEST_F(DispatcherTest, ChangesDuringABroadcastAreSafe) {
    Listener a(&journal, "A"), b(&journal, "B"), c(&journal, "C");
    bus.AddListener("K", &a, &Listener::OnEvent);
    bus.AddListener("K", &b, &Listener::OnEvent);
    bus.AddListener("K", &c, &Listener::OnEvent);
    // While A runs: B is removed (not called any more) and a newcomer is added (hears the next one).
    Listener late(&journal, "Late");
    bus.Subscribe<>("K", [&] {
        bus.RemoveListener("K", &b, &Listener::OnEvent);
        bus.AddListener("K", &late, &Listener::OnEvent);
        bus.Broadcast("Nested", 1);  // nested broadcasts complete first
    });
    bus.AddListener("Nested", &c, &Listener::OnValue);
    bus.Broadcast("K");
    EXPECT_EQ(journal, (Journal{"A", "B", "C", "C=1"}));
    journal.clear();
    bus.Broadcast("K");
    EXPECT_EQ(journal, (Journal{"A", "C", "C=1", "Late"}));

    // Removal from inside a handler of a listener that comes later in the same broadcast.
    Dispatcher bus2;
    journal.clear();
    bus2.Subscribe<>("K", [&] { bus2.RemoveListener("K", &b, &Listener::OnEvent); });
    bus2.AddListener("K", &b, &Listener::OnEvent);
    bus2.Broadcast("K");
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, HandlersOfDestroyedTargetsAreNeverCalled) {
    auto plain = std::make_unique<Listener>(&journal, "Plain");
    bus.AddListener("K", plain.get(), &Listener::OnEvent);
    auto* comp = GameObject::Create("Comp")->AddComponent<ListeningComponent>();
    comp->journal = &journal;
    bus.AddListener("K", comp, &ListeningComponent::OnEvent);
    bus.Broadcast("K");
    EXPECT_EQ(journal, (Journal{"Plain", "Comp"}));

    plain.reset();
    Object::Destroy(comp->gameObject());
    Step();
    journal.clear();
    EXPECT_EQ(bus.Broadcast("K"), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(bus.HasListeners("K"));  // dead handlers were pruned
}
