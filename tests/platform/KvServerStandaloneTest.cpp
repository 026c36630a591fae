/*
 * Runs a key-value fetch client against a loopback HTTP server and checks what the answers leave
 * in PlayerPrefs. The fetch state sits in static flags that outlive a client object, so the
 * fixture resets them and wipes the stored values before each test. A fetch test sets the server's
 * answer, calls Initialize, pumps frames until the finished flag rises and then reads the results.
 * The parsing test needs neither server nor client and feeds text straight to Parse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/KvServerStandalone.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LoopbackHttpServer.h"

using engine::PlayerPrefs;

namespace {

class KvServerStandaloneTest : public testsupport::GameWorldFixture {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs unless the
    // server reports Ok.
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        KvServerStandalone::m_isFetching = false;
        KvServerStandalone::m_requestFinished = false;
        ASSERT_TRUE(server.Ok());
        client = Make<KvServerStandalone>("KvServerStandalone");
        client->_host = server.Base();
        client->_package = "com.citydrive.game";
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }

    /// Frames (with a little real time for the worker) until the response has been parsed.
    bool FetchEnds() {
        // Allows at least 2000 x 2 ms, about four seconds, before giving up. A flag left true by
        // an earlier fetch ends the loop at once, without a single frame.
        for (int i = 0; i < 2000 && !KvServerStandalone::m_requestFinished; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return KvServerStandalone::m_requestFinished;
    }

    testsupport::LoopbackHttpServer server;
    KvServerStandalone* client = nullptr;
};

}  // namespace

TEST_F(KvServerStandaloneTest, StoresTheServedProperties) {
    server.Answer(200, "setprop#level#3#setstringprop#title#abc#should_consent_gdpr#1");
    client->Initialize();
    ASSERT_TRUE(FetchEnds());
    EXPECT_EQ(server.Targets(), std::vector<std::string>{"/web_services/RequestInfo.aspx?package=com.citydrive.game"});
    EXPECT_EQ(PlayerPrefs::GetString("rmcfg_setprop_level"), "3");
    EXPECT_EQ(PlayerPrefs::GetString("rmcfg_setstringprop_title"), "abc");
    EXPECT_EQ(PlayerPrefs::GetString("ShouldConsentGDPR"), "1");
    for (int fallback : {0, 7, -1}) EXPECT_EQ(KvServerStandalone::GetIntProperty("level", fallback), 3);
    EXPECT_EQ(KvServerStandalone::GetStringProperty("title", "none"), "abc");
    EXPECT_EQ(KvServerStandalone::GetStringProperty("missing", "none"), "none");
    EXPECT_FALSE(KvServerStandalone::m_isFetching);
}

TEST_F(KvServerStandaloneTest, FailedOrEmptyAnswersStoreNothing) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // The 500 answer carries a well-formed entry, so only a check of the status can keep level out
    // of the store.
    const Case cases[] = {{"empty", 200, ""}, {"a server error", 500, "setprop#level#3"}, {"not found", 404, ""}};
    for (const auto& c : cases) {
        KvServerStandalone::m_requestFinished = false;
        server.Answer(c.status, c.body);
        client->Initialize();
        ASSERT_TRUE(FetchEnds()) << c.name;
        EXPECT_FALSE(PlayerPrefs::HasKey("rmcfg_setprop_level")) << c.name;
        EXPECT_FALSE(KvServerStandalone::m_isFetching) << c.name;
    }
}

TEST_F(KvServerStandaloneTest, OneFetchAtATimeAndNoneWithoutAHost) {
    server.Hold();
    client->Initialize();
    // Waits up to about 50 x 10 ms for the first request to arrive, so that the count below is
    // about extra requests and not a slow first one.
    for (int i = 0; i < 50 && server.Targets().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto* second = Make<KvServerStandalone>("Second");
    second->_host = server.Base();
    second->Initialize();
    client->Initialize();
    Step(5);
    // Gives an unwanted second request time to reach the server; without the pause a count of 1
    // would prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Targets().size(), 1u);
    EXPECT_TRUE(KvServerStandalone::m_isFetching);
    // Gone mid-fetch: the request is cancelled and the next fetch may start.
    engine::Object::DestroyImmediate(client->gameObject());
    // No frame is stepped in between, so the flag has to fall during the destruction itself.
    EXPECT_FALSE(KvServerStandalone::m_isFetching);

    auto* unset = Make<KvServerStandalone>("Unset");
    unset->_host.clear();
    EXPECT_EQ(unset->Url(), "");
    unset->Initialize();
    EXPECT_FALSE(KvServerStandalone::m_isFetching);
    EXPECT_EQ(server.Targets().size(), 1u);
}

TEST(KvServerStandalone, ParseStopsAtAnEntryCutShort) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::string>> stored;
        std::vector<std::string> absent;
    };
    // Fields are split at '#'. In x#setprop#b#2#y the x is skipped alone, setprop takes b and 2,
    // and y is skipped; in setprop#c##setprop#d#4 the two adjacent signs enclose an empty value
    // for c.
    const std::vector<Case> cases = {
        {"kind without name or value", "setprop#a#1#setstringprop", {{"rmcfg_setprop_a", "1"}}, {"rmcfg_setstringprop_"}},
        {"kind without value", "setstringprop#t", {}, {"rmcfg_setstringprop_t"}},
        {"consent without value", "should_consent_gdpr", {}, {"ShouldConsentGDPR"}},
        {"unknown fields skipped one by one", "x#setprop#b#2#y", {{"rmcfg_setprop_b", "2"}}, {}},
        {"an empty value is a value", "setprop#c##setprop#d#4", {{"rmcfg_setprop_c", ""}, {"rmcfg_setprop_d", "4"}}, {}},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        KvServerStandalone::Parse(c.text);
        // The fallback text tells a stored empty string from a missing key.
        for (const auto& [key, value] : c.stored) EXPECT_EQ(PlayerPrefs::GetString(key, "<none>"), value) << c.name << " " << key;
        for (const auto& key : c.absent) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << c.name << " " << key;
    }
    PlayerPrefs::SetString("rmcfg_setprop_level", "abc");
    EXPECT_EQ(KvServerStandalone::GetIntProperty("level", 7), 7);
    // Too large for a 32-bit int, whose maximum is 2147483647, so the caller's fallback is
    // returned rather than a wrapped number.
    PlayerPrefs::SetString("rmcfg_setprop_level", "99999999999");
    EXPECT_EQ(KvServerStandalone::GetIntProperty("level", 7), 7);
    PlayerPrefs::SetString("rmcfg_setprop_level", "-12");
    EXPECT_EQ(KvServerStandalone::GetIntProperty("level", 7), -12);
    PlayerPrefs::DeleteAll();
}
