/*
 * Drives the message hub through its static calls: a listener is registered under a message kind
 * with a target object and a method, and a broadcast shows up as names appended to one shared
 * vector. The targets are plain objects carrying a lifetime token or components in a scene, so
 * both ways of dying can be tried. Registrations belong to the hub and not to a test, so handlers
 * of living targets are removed before those targets leave scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMessenger.h"
#include "engine/core/Component.h"
#include "engine/core/LifetimeToken.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Handlers append here in the order they run, so one comparison with a literal vector checks who
// was called, how often, in what order and with which value.
std::vector<std::string> g_heard;

/// A listener outside the object model, alive as long as its token.
struct Listener {
    explicit Listener(std::string name) : name(std::move(name)) {}
    void OnEvent() { g_heard.push_back(name); }
    void OnValue(int value) { g_heard.push_back(name + "=" + std::to_string(value)); }
    // The token is a member, so it ends together with the listener. No destructor unregisters
    // anything, which leaves the token as the one sign that a target is gone.
    const engine::LifetimeToken& lifetime() const { return token; }
    std::string name;
    engine::LifetimeToken token;
};

/// A scene component listening to the count-down end.
class CountDownListener : public engine::Component {
public:
    void OnCountDownEnds() { g_heard.push_back("component"); }
};

class GameMessengerTest : public testsupport::GameWorldFixture {
protected:
    void SetUp() override { g_heard.clear(); }
};

}  // namespace

TEST_F(GameMessengerTest, DeliversInTheOrderAddedAndOnlyToItsKind) {
    Listener a("A"), b("B"), other("other");
    ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::CountDownEnds, &a, &Listener::OnEvent));
    ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::CountDownEnds, &b, &Listener::OnEvent));
    ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::SecretObjectClaim, &other, &Listener::OnValue));
    // Two handlers on this kind add "A" and "B"; the third sits on another kind and stays silent
    // until the next broadcast adds "other=1".
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    GameMessenger::Broadcast(GameMessageType::SecretObjectClaim, 1);  // an ingots gift
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A", "B", "other=1"}));
    GameMessenger::RemoveListener(GameMessageType::CountDownEnds, &a, &Listener::OnEvent);
    GameMessenger::RemoveListener(GameMessageType::CountDownEnds, &b, &Listener::OnEvent);
    GameMessenger::RemoveListener(GameMessageType::SecretObjectClaim, &other, &Listener::OnValue);
    EXPECT_EQ(GameMessenger::ListenerCount(GameMessageType::CountDownEnds), 0);
}

TEST_F(GameMessengerTest, ABroadcastBeforeAnyoneListensIsLost) {
    // 40 here and 41 later let a replayed message be told from a live one: a hub that stored early
    // messages would give "late=40" as well.
    GameMessenger::Broadcast(GameMessageType::UpdateDrift, 40);
    Listener late("late");
    GameMessenger::AddListener(GameMessageType::UpdateDrift, &late, &Listener::OnValue);
    EXPECT_TRUE(g_heard.empty());
    GameMessenger::Broadcast(GameMessageType::UpdateDrift, 41);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"late=41"}));
    GameMessenger::RemoveListener(GameMessageType::UpdateDrift, &late, &Listener::OnValue);
}

TEST_F(GameMessengerTest, RemovalIsByTargetAndMethodAndLeavesOthersAlone) {
    Listener a("A"), b("B");
    GameMessenger::AddListener(GameMessageType::GamePaused, &a, &Listener::OnEvent);
    GameMessenger::AddListener(GameMessageType::GamePaused, &b, &Listener::OnEvent);
    // Never added: must not disturb the registered handlers.
    EXPECT_FALSE(GameMessenger::RemoveListener(GameMessageType::GamePaused, &a, &Listener::OnValue));
    // Each of the two misses differs from a registered handler in one part of the key: the method
    // above, the message kind here.
    EXPECT_FALSE(GameMessenger::RemoveListener(GameMessageType::GameUnpaused, &a, &Listener::OnEvent));
    // A freshly named handler of the same object and method removes the one added earlier.
    EXPECT_TRUE(GameMessenger::RemoveListener(GameMessageType::GamePaused, &a, &Listener::OnEvent));
    GameMessenger::Broadcast(GameMessageType::GamePaused);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B"}));
    GameMessenger::RemoveListener(GameMessageType::GamePaused, &b, &Listener::OnEvent);
}

TEST_F(GameMessengerTest, RefusesHandlersAndBroadcastsOfTheWrongShape) {
    Listener a("A");
    struct Case {
        GameMessageType type;
        // Tells which handler is offered, not which one the kind takes: false beside UpdateDrift
        // means OnEvent is tried on a kind that carries a value.
        bool withValue;
    };
    const Case wrong[] = {
        {GameMessageType::UpdateDrift, false},     {GameMessageType::radar, false},
        {GameMessageType::SecretObjectClaim, false}, {GameMessageType::QuestCompleted, false},
        {GameMessageType::GameFinished, true},     {GameMessageType::ExitIngame, true},
        {GameMessageType::RewardEventFreeRide, true}, {static_cast<GameMessageType>(31), false},
    };
    for (const Case& c : wrong) {
        SCOPED_TRACE(static_cast<int>(c.type));
        testsupport::LogCapture capture;
        // The conditional picks between whole calls because the two method pointers differ in type
        // and cannot be the arms of one expression.
        const bool added = c.withValue ? GameMessenger::AddListener(c.type, &a, &Listener::OnValue)
                                       : GameMessenger::AddListener(c.type, &a, &Listener::OnEvent);
        EXPECT_FALSE(added);
        EXPECT_EQ(GameMessenger::ListenerCount(c.type), 0);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "refused"));
    }
    // Raising a kind with the wrong shape reaches nobody, even its proper handlers.
    GameMessenger::AddListener(GameMessageType::UpdateCrash, &a, &Listener::OnValue);
    // Opened after the proper handler is in place, so the error found below comes from the
    // broadcast.
    testsupport::LogCapture capture;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash);
    EXPECT_TRUE(g_heard.empty());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "UpdateCrash"));
    GameMessenger::RemoveListener(GameMessageType::UpdateCrash, &a, &Listener::OnValue);
}

TEST_F(GameMessengerTest, HandlersOfDestroyedObjectsAreNeverCalled) {
    auto* component = Make<CountDownListener>("Arrow");
    GameMessenger::AddListener(GameMessageType::CountDownEnds, component, &CountDownListener::OnCountDownEnds);
    {
        Listener forgetful("gone");  // destroyed without removing its handler
        GameMessenger::AddListener(GameMessageType::CountDownEnds, &forgetful, &Listener::OnEvent);
    }
    engine::Object::Destroy(component->gameObject());
    Step();
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    EXPECT_TRUE(g_heard.empty());
    // Handlers of dead targets are left out of the count too, although nobody removed them.
    EXPECT_EQ(GameMessenger::ListenerCount(GameMessageType::CountDownEnds), 0);
}

TEST_F(GameMessengerTest, HandlersMayAddRemoveAndBroadcastDuringABroadcast) {
    struct Chain {
        void First() {
            g_heard.push_back("first");
            // Second is still waiting its turn in the running broadcast. Removal takes effect at
            // once, so it is skipped, while Third, added in the same call, has to wait for the
            // next broadcast.
            GameMessenger::RemoveListener(GameMessageType::CarLoaded, this, &Chain::Second);
            GameMessenger::AddListener(GameMessageType::CarLoaded, this, &Chain::Third);
            // Runs its handlers to the end before returning, so "nested" lands right after
            // "first".
            GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
        }
        void Second() { g_heard.push_back("second"); }
        void Third() { g_heard.push_back("third"); }
        void Nested() { g_heard.push_back("nested"); }
        const engine::LifetimeToken& lifetime() const { return token; }
        engine::LifetimeToken token;
    } chain;
    GameMessenger::AddListener(GameMessageType::CarLoaded, &chain, &Chain::First);
    GameMessenger::AddListener(GameMessageType::CarLoaded, &chain, &Chain::Second);
    GameMessenger::AddListener(GameMessageType::ControlsLoaded, &chain, &Chain::Nested);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"first", "nested"}));
    g_heard.clear();
    // First would add Third again in the second round, so it is taken out to leave Third as the
    // one handler.
    GameMessenger::RemoveListener(GameMessageType::CarLoaded, &chain, &Chain::First);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"third"}));
    GameMessenger::RemoveListener(GameMessageType::CarLoaded, &chain, &Chain::Third);
    GameMessenger::RemoveListener(GameMessageType::ControlsLoaded, &chain, &Chain::Nested);
}

TEST(GameMessageType, KeysAreTheMemberNames) {
    EXPECT_EQ(GameMessenger::Key(GameMessageType::radar), "radar");
    EXPECT_EQ(GameMessenger::Key(GameMessageType::UpdateDrift), "UpdateDrift");
    EXPECT_EQ(GameMessenger::Key(GameMessageType::ControlsLoaded), "ControlsLoaded");
    EXPECT_EQ(GameMessenger::Key(GameMessageType::QuestCompleted), "QuestCompleted");
    int withValue = 0;
    // Each true adds 1, so the sum is the number of kinds with a value; giving the enum another
    // such kind changes the 12 expected below.
    for (int i = 0; i < kGameMessageTypeCount; ++i) withValue += GameMessenger::CarriesValue(static_cast<GameMessageType>(i));
    EXPECT_EQ(withValue, 12);
}
