/*
 * Checks an HTTP client against a loopback server: what it answers, on which thread, and how it
 * fails or is cancelled. Get starts a request and a later Poll runs its callback on the polling
 * thread, so the tests poll in a loop until an answer appears or the rounds run out. What the
 * server is told to answer, or being told to hold, decides what the client meets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

using engine::HttpClient;

TEST(HttpClient, AnswersComeFromPollOnTheCallingThread) {
    testsupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.Ok());
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::size_t maxBytes;
        bool ok;
        std::string expectedBody;
    };
    // An empty 200 is still a success, while an error status fails and its body is dropped. The
    // last case sends 5000 bytes against a limit of 1000 and must fail as a whole rather than
    // return the first 1000.
    const Case cases[] = {
        {"a body", 200, "setprop#level#3", 1u << 20, true, "setprop#level#3"},
        {"an empty body", 200, "", 1u << 20, true, ""},
        {"not found", 404, "missing", 1u << 20, false, ""},
        {"a server error", 500, "oops", 1u << 20, false, ""},
        {"longer than allowed", 200, std::string(5000, 'x'), 1000, false, ""},
    };
    for (const auto& c : cases) {
        server.Answer(c.status, c.body);
        HttpClient client;
        std::optional<HttpClient::Response> answer;
        const auto caller = std::this_thread::get_id();
        std::thread::id answeredOn;
        HttpClient::Request request;
        request.url = server.Base() + "/path?x=1";
        request.maxBytes = c.maxBytes;
        client.Get(request, [&](const HttpClient::Response& r) {
            answer = r;
            answeredOn = std::this_thread::get_id();
        });
        // Gives the local reply time to arrive, so a client that called back without waiting for
        // Poll would be caught by the next check.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(answer.has_value()) << c.name << ": nothing is answered before Poll";
        // At 5 ms a round this allows at least ten seconds before giving up, and stops at the
        // first answer.
        for (int i = 0; i < 2000 && !answer; ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(answeredOn, caller) << c.name;
        EXPECT_EQ(answer->ok, c.ok) << c.name << " " << answer->error;
        EXPECT_EQ(answer->body, c.expectedBody) << c.name;
        // The status is compared only for error replies; the overlong reply was sent as 200 but
        // fails, so its reported status is left open.
        if (c.status != 200) {
            EXPECT_EQ(answer->status, c.status) << c.name;
        }
        EXPECT_EQ(client.Pending(), 0) << c.name;
    }
    // The server is shared by all the cases, so this is the first one's request; the query string
    // must arrive with the path.
    EXPECT_EQ(server.Targets().front(), "/path?x=1");
}

TEST(HttpClient, FailuresAnswerWithoutABody) {
    testsupport::LoopbackHttpServer silent;
    ASSERT_TRUE(silent.Ok());
    // Keeps the server from replying, so only the 300 ms timeout can end the first case.
    silent.Hold();
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
    };
    // Each row fails at a different stage: waiting for a reply, choosing the scheme, connecting,
    // and reading the address. All must still reach the callback through Poll, with an error text
    // and no body.
    const Case cases[] = {
        {"a peer that never answers", silent.Base() + "/", 300},
        {"another scheme", "file:///etc/hostname", 2000},
        {"nothing listening", "http://127.0.0.1:1/", 2000},
        {"not an address", "::nonsense::", 2000},
    };
    for (const auto& c : cases) {
        HttpClient client;
        std::optional<HttpClient::Response> answer;
        HttpClient::Request request;
        request.url = c.url;
        request.timeoutMs = c.timeoutMs;
        client.Get(request, [&](const HttpClient::Response& r) { answer = r; });
        for (int i = 0; i < 2000 && !answer; ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_FALSE(answer->ok) << c.name;
        EXPECT_TRUE(answer->body.empty()) << c.name;
        EXPECT_FALSE(answer->error.empty()) << c.name;
    }
}

TEST(HttpClient, DestroyingTheClientCancelsWhatRuns) {
    testsupport::LoopbackHttpServer silent;
    ASSERT_TRUE(silent.Ok());
    silent.Hold();
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope ends the client's life while its request is still open; the flag and the
        // start time lie outside so they can be read afterwards.
        HttpClient client;
        HttpClient::Request request;
        request.url = silent.Base() + "/";
        // Far longer than the ten seconds allowed below, so a destructor that waited for the
        // request to time out would fail the test.
        request.timeoutMs = 30000;
        client.Get(request, [&](const HttpClient::Response&) { called = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(called);
}
