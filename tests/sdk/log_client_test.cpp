/*
 * Runs the log client against a real HTTPS server in a child process and judges it by the requests
 * that server writes to a file. Serve starts the server in a given mode, points the configuration
 * at it and creates the client; a test then logs events and runs frames until the expected
 * requests appear. Events wait in a queue until a session start has succeeded. Retry delays count
 * in game time while the network needs wall time, so the waiting loop has to advance both.
 */
#include "sdk/log/tavrin_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/server_process.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"
#include "sdk_fixture.h"

namespace Tavrin {
namespace {

using SteadyClock = std::chrono::steady_clock;

class LogClientTest : public testing::SdkTest {
protected:
    void Serve(const std::string& mode, bool trusted = true) {
        ASSERT_TRUE(engine::testing::MakeTestCertificate(data.path()));
        server.emplace(std::vector<std::string>{
            LASTROUND_PYTHON, LASTROUND_SDK_TEST_DIR "/log_server.py", (data / "cert.pem").string(),
            (data / "key.pem").string(), mode, (data / "requests").string()});
        // The server reports two ports; the first becomes the log root.
        auto ports = server->Ports();
        ASSERT_EQ(ports.size(), 2u);
        TavrinConfig config;
        config.logServer = "https://127.0.0.1:" + std::to_string(ports[0]) + "/log/v1";
        // The certificate was made a moment ago and no system authority vouches for it, so the
        // handshake succeeds only when it is named here.
        if (trusted) config.caFile = (data / "cert.pem").string();
        // The configuration must be in place before Init, which starts the client with it.
        TavrinConfig::Set(config);
        TavrinLog::Init();
        log = TavrinLog::Instance.Get();
        ASSERT_NE(log, nullptr);
    }

    // Frames until the condition holds or the wall-clock time is up; false when it never held.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 20) {
        auto deadline = SteadyClock::now() + std::chrono::duration<double>(wallSeconds);
        // The condition is tested before the deadline, so one that already holds returns without
        // running a frame.
        while (!done()) {
            if (SteadyClock::now() > deadline) return false;
            Frames(1);
            // Gives the server and the sockets wall time between frames. Game time runs far ahead
            // of it: a 30 s retry delay is 1800 frames, or about 0.54 s of sleeping.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // Path and query of each request the server saw, in order.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        std::ifstream in(data / "requests");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Counts the request lines that contain part, not its occurrences. The file is read afresh on
    // each call, so the result may grow from frame to frame.
    size_t CountOf(const std::string& part) const {
        size_t n = 0;
        for (const auto& r : Requests()) n += r.find(part) != std::string::npos;
        return n;
    }

    // Optional because it starts only in Serve, and one test stops it and serves again in another
    // mode.
    std::optional<engine::testing::ServerProcess> server;
    // Not owned: the client lives on a game object. Once that object is destroyed the pointer is
    // stale until Serve sets it again.
    TavrinLog* log = nullptr;
};

TEST_F(LogClientTest, EventsBeforeTheSessionQueueAndGoOutOldestFirstWithTypedEscapedValues) {
    Serve("ok");
    TavrinLog::Log("first", {{"level", 3}, {"name", "Glass Bridge"}, {"win", true}, {"t", 2.5f}});
    // Covers escaping in names and keys, plus the remaining value types: a list joined with
    // semicolons, an empty list that leaves only its type mark, and 2 to the power 40, too large
    // for 32 bits.
    TavrinLog::Log("a/b c", {{"odd key&", std::vector<int>{1, 2, 3}},
                             {"names", std::vector<std::string>{}},
                             {"big", int64_t{1} << 40}});
    // No frame has run since Serve, so the session cannot have started and both events must still
    // be queued.
    ASSERT_EQ(log->pendingRequests.size(), 2u);
    EXPECT_EQ(log->pendingRequests[0].retryCount, 0);
    // Three requests: the session start, then the two events.
    ASSERT_TRUE(RunUntil([&] { return Requests().size() >= 3; }));
    EXPECT_EQ(log->sessionId, "s-1");

    const std::string id = log->clientId;
    ASSERT_EQ(id.size(), 24u);
    auto requests = Requests();
    EXPECT_EQ(requests[0], "/log/v1/session_start/qorv/" + id + "?version=_i1&platform=_i4");
    EXPECT_EQ(requests[1],
              "/log/v1/log/qorv/" + id + "/first?level=_i3&name=Glass%20Bridge&win=_bTrue&t=_f2.5");
    EXPECT_EQ(requests[2], "/log/v1/log/qorv/" + id +
                               "/a%2Fb%20c?odd%20key%26=_I1;2;3&names=_S&big=_l1099511627776");

    // The facade adds its own pairs after the caller's; a key given twice keeps its first place
    // and its last value.
    TavrinSdk::isInitialized = true;
    // The caller's countPlay of 9 gives way to the facade's own 0 but stays in front of level,
    // while eventName, a new key, goes last.
    TavrinSdk::LogEvent("x", {{"countPlay", 9}, {"level", 3}});
    ASSERT_TRUE(RunUntil([&] { return Requests().size() >= 4; }));
    EXPECT_EQ(Requests()[3],
              "/log/v1/log/qorv/" + id + "/log_evt?countPlay=_i0&level=_i3&eventName=x");
}

TEST_F(LogClientTest, ASessionRedirectMovesTheRootForLaterEvents) {
    Serve("redirect");
    ASSERT_TRUE(RunUntil([&] { return log->sessionId.has_value(); }));
    TavrinLog::Log("after", {});
    ASSERT_TRUE(RunUntil([&] { return CountOf("/v2/log/") == 1; }));
    auto requests = Requests();
    // The start is seen twice, at the old root and at the new one, followed by the single event.
    ASSERT_EQ(requests.size(), 3u);
    // rfind with position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(requests[0].rfind("/log/v1/session_start/", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1].rfind("/v2/session_start/", 0), 0u) << requests[1];
}

TEST_F(LogClientTest, EndlessOrDowngradingRedirectsFailTheSessionStart) {
    struct Case {
        const char* mode;
        size_t starts;  // session starts the server sees before the client gives up
    };
    // Six starts are the first request and five redirects followed. A redirect down to plain HTTP
    // is not followed at all, which leaves one.
    for (const Case c : {Case{"redirect-loop", 6}, Case{"redirect-down", 1}}) {
        SCOPED_TRACE(c.mode);
        engine::LogCapture capture;
        Serve(c.mode);
        TavrinLog::Log("held", {});
        ASSERT_TRUE(RunUntil([&] { return capture.Count(engine::LogLevel::Warning) >= 1; }));
        // 30 frames are half a second of game time, well short of the 30 s after which a new start
        // is due.
        for (int i = 0; i < 30; ++i) Frames(1);  // a little longer: nothing else goes out
        EXPECT_EQ(CountOf("session_start"), c.starts);
        EXPECT_FALSE(log->sessionId.has_value());
        EXPECT_EQ(log->pendingRequests.size(), 1u) << "the event waits for a session";
        EXPECT_EQ(log->baseUrl.find("http://"), std::string::npos) << log->baseUrl;
        // The start is tried again after 30 s of game time, from the configured root.
        ASSERT_TRUE(RunUntil([&] { return CountOf("session_start") > c.starts; }));
        EXPECT_EQ(Requests().back().rfind("/log/v1/session_start/", 0), 0u);
        // Each mode begins afresh: the server stops, the client's object is destroyed so that the
        // next Init has to make a new one, and the request file is removed so that counts restart
        // at zero.
        server.reset();
        engine.world().DestroyImmediate(log->gameObject());
        std::filesystem::remove(data / "requests");
    }
}

TEST_F(LogClientTest, AQueuedEventIsTriedSixTimesFiveSecondsApartThenTheNextGoes) {
    Serve("fail-log");
    TavrinLog::Log("doomed", {});
    TavrinLog::Log("next", {});
    // Six tries have five waits of 5 s between them, so "next" is held back for at least 25 s of
    // game time, or 1500 frames.
    ASSERT_TRUE(RunUntil([&] { return CountOf("/next") == 1; }, 60));
    EXPECT_EQ(CountOf("/doomed"), 6u);
    auto requests = Requests();
    EXPECT_NE(requests.back().find("/next"), std::string::npos) << "the next entry goes after";
}

TEST_F(LogClientTest, AStatusTwoReplyStopsAllLogging) {
    Serve("disable");
    ASSERT_TRUE(RunUntil([&] { return log->sessionId.has_value(); }));
    TavrinLog::Log("one", {});
    // The reply to "one" sets the flag. After that a new event is neither sent nor kept in the
    // queue.
    ASSERT_TRUE(RunUntil([&] { return log->disableLog; }));
    TavrinLog::Log("two", {});
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_EQ(CountOf("/one"), 1u);
    EXPECT_EQ(CountOf("/two"), 0u);
    EXPECT_TRUE(log->pendingRequests.empty());
}

TEST_F(LogClientTest, AnUntrustedCertificateIsRefused) {
    Serve("ok", /*trusted=*/false);
    TavrinLog::Log("held", {});
    // There is no event to wait for, so a fixed span is run: 5 s of game time and at least 0.3 s
    // of wall time for the handshake to fail.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(log->sessionId.has_value());
    EXPECT_TRUE(Requests().empty()) << "no request got past the handshake";
}

TEST_F(LogClientTest, MalformedRepliesAreDroppedAndTheStartIsTriedAgain) {
    engine::LogCapture capture;
    Serve("garbage");
    TavrinLog::Log("held", {});
    // Each failed start waits 30 s of game time: three of them, three kinds of bad reply.
    ASSERT_TRUE(RunUntil([&] { return CountOf("session_start") == 3; }, 40));
    // The server notes a request before the client has judged the reply, so the third warning can
    // come a little after the third start.
    ASSERT_TRUE(RunUntil([&] { return capture.Count(engine::LogLevel::Warning) == 3; }));
    EXPECT_FALSE(log->sessionId.has_value());
    EXPECT_EQ(log->pendingRequests.size(), 1u);
}

TEST_F(LogClientTest, AServerThatHangsNeverStallsAFrame) {
    Serve("ok");
    // Frozen before the first frame, so the session start itself gets no answer.
    server->Freeze();
    double longest = 0;  // seconds of wall time
    for (int i = 0; i < 200; ++i) {
        TavrinLog::Log("while frozen", {{"i", i}});
        // Only the frame is timed, not the Log call before it.
        auto start = SteadyClock::now();
        Frames(1);
        longest =
            std::max(longest, std::chrono::duration<double>(SteadyClock::now() - start).count());
    }
    EXPECT_LT(longest, 0.1);
    EXPECT_EQ(log->pendingRequests.size(), 200u) << "they wait for the session";
    server->Thaw();
    // After the thaw all 200 events must arrive, each once; none may be lost during the stall.
    ASSERT_TRUE(RunUntil([&] { return CountOf("/while%20frozen") == 200; }, 30));
}

TEST_F(LogClientTest, WithNoServerNothingIsSentOrKept) {
    // A default configuration names no log server. The client object is still made, but it must
    // drop events at once, or the queue would grow for as long as the game runs.
    TavrinConfig::Set(TavrinConfig{});
    TavrinLog::Init();
    TavrinLog* client = TavrinLog::Instance.Get();
    ASSERT_NE(client, nullptr);
    for (int i = 0; i < 1000; ++i) TavrinLog::Log("e", {{"i", i}});
    Frames(10);
    EXPECT_TRUE(client->pendingRequests.empty());
    EXPECT_FALSE(client->sessionId.has_value());
}

}  // namespace
}  // namespace Tavrin
