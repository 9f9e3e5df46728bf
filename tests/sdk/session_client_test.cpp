/*
 * Runs the session client against a real server, a Python script started as a child process and
 * reached over the loopback address. The server writes the events it receives to a file in the
 * test's data folder, and Received reads them back, so a test checks both what was sent and how
 * the client handled the answer. Game time moves by hand-stepped frames while the socket works in
 * real time; RunUntil joins the two by stepping frames until a condition holds or a wall-clock
 * limit passes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/server_process.h"
#include "engine/services/event_log.h"
#include "engine/services/local_attribution.h"
#include "sdk/remote_pref.h"
#include "sdk/session/server_logger.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"
#include "sdk_fixture.h"

namespace Tavrin {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace com::tavrin::sdk::message;

class SessionClientTest : public testing::SdkTest {
protected:
    // The order matters: the server must be up before its port is known, and the configuration,
    // services and start-up flag are set before the logger is created with that address. One frame
    // then runs before the instance is looked up.
    void SetUp() override {
        // Port 0 asks the system for a free port, so parallel runs do not collide; Ports() tells
        // which one it was.
        server.emplace(Args(0));
        ASSERT_EQ(server->Ports().size(), 1u);
        port = server->Ports()[0];
        TavrinConfig config;
        config.recordKey = "session test key";
        TavrinConfig::Set(config);
        TavrinSdk::SetServices({nullptr, &attribution, nullptr});
        TavrinSdk::isInitialized = true;
        ServerLogger::Create("http://127.0.0.1:" + std::to_string(port) + "/socket.io/", "");
        Frames(1);
        logger = ServerLogger::Instance.Get();
        ASSERT_NE(logger, nullptr);
    }

    // The port is a parameter so that a restart can ask for the same one again, since the client
    // keeps the address it was created with. The events file stays the same too.
    std::vector<std::string> Args(int p) const {
        return {LASTROUND_PYTHON, LASTROUND_SDK_TEST_DIR "/session_server.py", std::to_string(p),
                (data / "events").string()};
    }

    // The condition is tested before the deadline, so one that already holds runs no frame. The
    // result is false on a timeout, which is why callers wrap it in ASSERT_TRUE. The short sleep
    // gives the server and the socket real time between frames.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 20) {
        auto deadline = SteadyClock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (SteadyClock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // [event, data] of every event the server received, in order.
    std::vector<nlohmann::json> Received(const std::string& event) const {
        // Reads the whole file again on each call, so the result covers the test from its start,
        // across a server restart. A file not yet there gives an empty list.
        std::vector<nlohmann::json> out;
        std::ifstream in(data / "events");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j[0] == event) out.push_back(j[1]);
        }
        return out;
    }

    // Declared before attribution, which is built from it; device comes from the base class and is
    // set by then.
    engine::EventLog events{data / "events.jsonl"};
    engine::LocalAttribution attribution{events, device->preferences()};
    std::optional<engine::testing::ServerProcess> server;
    int port = 0;
    ServerLogger* logger = nullptr;
};

TEST_F(SessionClientTest, OpensASessionAndAnswersALeaderboardRequestOnce) {
    // The lowest level is let through so that the check for the token covers debug lines as well.
    engine::log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::LogCapture capture;
    ASSERT_TRUE(RunUntil([&] { return logger->remotePref().AccessToken.has_value(); }));
    EXPECT_EQ(logger->remotePref().AccessToken, "tok-1");
    EXPECT_EQ(logger->remotePref().LaunchCount, 1);
    EXPECT_EQ(logger->remotePref().UserInfo["id"], "me");
    EXPECT_FALSE(capture.Contains("tok-1")) << "the access token stays out of the log";

    auto inits = Received("init_session");
    ASSERT_EQ(inits.size(), 1u);
    const nlohmann::json& init = inits[0];
    EXPECT_EQ(init.size(), 10u) << init.dump();
    EXPECT_TRUE(init["accessToken"].is_null()) << "a first launch has no token";
    EXPECT_EQ(init["platform"], 4);
    EXPECT_EQ(init["launchCount"], 1);
    EXPECT_EQ(init["advertId"].get<std::string>().size(), 32u);
    EXPECT_EQ(init["packageName"], "lastround");
    EXPECT_TRUE(init["properties"].is_null());
    EXPECT_EQ(logger->headers().at("session"), logger->SocketManager()->socketId());

    std::vector<int> first, second;
    // Asking for 3 entries is sent as the range from 0 to 3, as the checks at the end show.
    TavrinSdk::GetTopRank(5, 3, {"level"}, [&](const SCLeaderBoard* board) {
        ASSERT_NE(board, nullptr);
        first.push_back(static_cast<int>(board->userInfos->size()));
    });
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));
    // If the first listener were still attached, this reply would reach it too and first would
    // hold two entries.
    TavrinSdk::GetTopRank(5, 2, {}, [&](const SCLeaderBoard* board) {
        second.push_back(static_cast<int>(board->userInfos->size()));
        EXPECT_EQ(board->userInfos->at(1).GetIntProperty("level", 0), 6);
    });
    ASSERT_TRUE(RunUntil([&] { return !second.empty(); }));
    // Extra frames give a repeated reply time to turn up before the counts are checked.
    Frames(30);
    EXPECT_EQ(first, std::vector<int>{3}) << "a listener is detached after its reply";
    EXPECT_EQ(second, std::vector<int>{2});
    auto asked = Received("leader_board");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["from"], 0);
    EXPECT_EQ(asked[0]["to"], 3);
    EXPECT_EQ(asked[0]["properties"], nlohmann::json::array({"level"}));
}

TEST_F(SessionClientTest, AfterTheServerRestartsTheClientReconnectsWithItsStoredToken) {
    ASSERT_TRUE(RunUntil([&] { return logger->remotePref().AccessToken.has_value(); }));
    std::vector<ConnectionEvents> seen;
    logger->OnConnection(this, [&](ConnectionEvents e) { seen.push_back(e); });
    server->Stop();
    // Down, then each attempt to come back fails until the server is there again.
    ASSERT_TRUE(RunUntil([&] { return seen.size() >= 2; }));
    EXPECT_EQ(seen[0], ConnectionEvents::Disconnected);
    EXPECT_EQ(seen[1], ConnectionEvents::Error);
    // The restarted server adds to the same events file, so the new session is the second
    // init_session, at index 1. The longer limit leaves time for the client's next attempt.
    server->Restart(Args(port));
    ASSERT_TRUE(RunUntil([&] { return Received("init_session").size() == 2; }, 30));
    EXPECT_EQ(Received("init_session")[1]["accessToken"], "tok-1");
    ASSERT_TRUE(RunUntil([&] { return logger->remotePref().AccessToken == "tok-1"; }));
    // The restarted server counts from 1 again, so the token it hands out is tok-1 once more;
    // what matters is that the session is open: a request gets its answer.
    std::optional<std::string> who;
    TavrinSdk::GetUserInfo("u9", {}, [&](const SCUserInfo* info) { who = info->userId; });
    ASSERT_TRUE(RunUntil([&] { return who.has_value(); }));
    EXPECT_EQ(who, "u9");
    EXPECT_EQ(seen.back(), ConnectionEvents::Connected);
}

TEST_F(SessionClientTest, AMalformedReplyIsDroppedAndTheSessionGoesOn) {
    ASSERT_TRUE(RunUntil([&] { return logger->isConnected; }));
    // Opened after the connection is up, so the one warning expected below belongs to the dropped
    // reply.
    engine::LogCapture capture;
    int myRanks = 0, notices = 0;
    logger->OnMyRank.Connect([&](const SCMyRank&) { ++myRanks; });
    logger->OnRankNotify.Connect([&](const SCRankNotify& n) { notices += n.rankBelowFrom == 3; });
    logger->GetMyRank(1, 2, 2, std::nullopt);
    // A dropped reply leaves nothing to wait for, so the test waits for the rank notice, which
    // also shows that later messages still get through.
    ASSERT_TRUE(RunUntil([&] { return notices == 1; }));
    EXPECT_EQ(myRanks, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SessionClientTest, GoingToTheBackgroundReportsThePlaySessionAndLogsGoOut) {
    ASSERT_TRUE(RunUntil([&] { return logger->isConnected; }));
    logger->AddGameSession({3, 1});
    // The session time is checked against these two seconds; RunSeconds runs at least that long,
    // so the lower bound holds.
    RunSeconds(2);
    // Pausing is what reports the play session. The id "gs-1" then comes with the server's answer,
    // so waiting for it proves the round trip.
    engine.SetPaused(true);
    engine.SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return logger->sessionId == "gs-1"; }));
    auto sessions = Received("game_session");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["actions"], nlohmann::json::array({3, 1}));
    EXPECT_GE(sessions[0]["sessionTime"].get<float>(), 2.0f);

    logger->Log("odd", {{"a", 1}, {"b", "x"}});
    logger->Log("empty", {});
    ASSERT_TRUE(RunUntil([&] { return !Received("log").empty(); }));
    // The event without parameters is not sent. These frames give it time to arrive if it were,
    // before the log is found to hold one entry.
    Frames(20);
    auto logs = Received("log");
    ASSERT_EQ(logs.size(), 1u);
    // Values travel as text, so 1 becomes "1", and the event's name is added under the key
    // "event".
    EXPECT_EQ(logs[0], (nlohmann::json{{"a", "1"}, {"b", "x"}, {"event", "odd"}}));
}

TEST_F(SessionClientTest, SessionCallsBeforeStartUpAnswerAtOnceWithNothing) {
    TavrinSdk::isInitialized = false;
    int answers = 0;
    TavrinSdk::GetTopRank(1, 3, {}, [&](const SCLeaderBoard* b) { answers += b == nullptr; });
    TavrinSdk::GetMyRank(1, {}, [&](const SCMyRank* r) { answers += r == nullptr; });
    TavrinSdk::GetMyUserInfo({}, [&](const SCUserInfo* u) { answers += u == nullptr; });
    // No frame has run since the calls, so the three callbacks were called inside them, each with
    // a null pointer.
    EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace Tavrin
