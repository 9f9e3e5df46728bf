/*
 * Runs a SocketIoClient against a Python socket server in its own process on loopback and checks
 * what the client's callbacks report. The fixture starts the server, reads the chosen port from
 * its first line and builds clients whose signals bump shared counters. StartServer has to come
 * before MakeClient, since the URL is built from that port. Tests then wait through RunUntil,
 * which steps engine frames against a wall-clock limit.
 */
#include "engine/net/socket_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/device/temp_folder.h"
#include "engine/net/server_process.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

class SocketIoTest : public testing::EngineTest {
protected:
    std::vector<std::string> ServerArgs(int port, bool secure = false) {
        std::vector<std::string> args{LASTROUND_PYTHON, LASTROUND_NET_TEST_DIR "/socket_server.py",
                                      std::to_string(port)};
        if (secure) {
            args.push_back((folder.path() / "cert.pem").string());
            args.push_back((folder.path() / "key.pem").string());
        }
        return args;
    }

    // The ASSERT macros return from the function they stand in, so this has to return void. Port 0
    // asks for any free port, and the real one is then read back.
    void StartServer(bool secure = false) {
        if (secure) {
            // The certificate must exist before the server starts, as its command line names both
            // files.
            ASSERT_TRUE(testing::MakeTestCertificate(folder.path()));
        }
        // Building the ServerProcess blocks until the first line is read, or throws, so Ports can
        // be used straight afterwards.
        server.emplace(ServerArgs(0, secure));
        ASSERT_EQ(server->Ports().size(), 1u);
        port = server->Ports()[0];
    }

    // The counters belong to the fixture, so with two clients in a test they hold the sum of both.
    std::unique_ptr<SocketIoClient> MakeClient(const std::string& scheme, bool trusted = true) {
        SocketIoOptions o;
        o.url = scheme + "://127.0.0.1:" + std::to_string(port) + "/socket.io/";
        // The test certificate is self-signed, so a client without this file has nothing to verify
        // it against.
        if (trusted && scheme == "wss") o.caFile = (folder.path() / "cert.pem").string();
        // Short delays let several attempts fit into the one second that the restart test spends
        // without a server.
        o.reconnectDelay = 0.1;
        o.reconnectDelayMax = 0.4;
        auto c = std::make_unique<SocketIoClient>(engine, o);
        c->connected.Connect([this](bool again) { (again ? reconnects : connects)++; });
        c->disconnected.Connect([this](const std::string&) { drops++; });
        c->failed.Connect([this](const std::string&) { failures++; });
        return c;
    }

    // Steps frames until the condition holds or the wall-clock limit passes.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        auto deadline = SteadyClock::now() + std::chrono::duration<double>(wallSeconds);
        // The condition is checked before the clock, so one met by the last frame still counts,
        // and one already true steps no frame. A condition that is constantly false makes this a
        // plain timed wait with frames running.
        while (!done()) {
            if (SteadyClock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Declared before the server and so destroyed after it: the certificate files outlive the
    // process that was given them.
    testing::TempFolder folder;
    std::optional<testing::ServerProcess> server;
    int port = 0;
    int connects = 0, reconnects = 0, drops = 0, failures = 0;
};

TEST_F(SocketIoTest, EventsAcksAndListeners) {
    StartServer();
    auto client = MakeClient("ws");
    // The space and the ampersand must be escaped, giving a%20b%26c; a bare ampersand would split
    // the value into two parameters.
    client->SetQuery("session", "a b&c");
    client->Connect();
    // A second call while the first is under way must not open another session; connects is
    // expected to stay at 1.
    client->Connect();
    ASSERT_TRUE(RunUntil([&] { return client->isConnected(); }));
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(client->socketId().empty());

    std::vector<json> echoed, boardAll, boardOnce;
    std::optional<json> ack, boardAck, queryAck;
    client->On("echoed", [&](const json& args) { echoed.push_back(args); });
    client->On("board", [&](const json& args) { boardAll.push_back(args); });
    client->Once("board", [&](const json& args) { boardOnce.push_back(args); });

    // An array is taken as the argument list, so the ack equals it as it stands. A bare value
    // counts as one argument and comes back as a one-element array.
    client->Emit("echo", json::array({3, "Glass Bridge", {{"win", true}}}),
                 [&](std::optional<json> a) { ack = a; });
    client->Emit("board", 3, [&](std::optional<json> a) { boardAck = a; });
    client->Emit("query", json::array(), [&](std::optional<json> a) { queryAck = a; });
    ASSERT_TRUE(RunUntil([&] { return ack && boardAck && queryAck && boardAll.size() == 3; }));

    json expected = json::array({3, "Glass Bridge", {{"win", true}}});
    EXPECT_EQ(*ack, expected);
    ASSERT_EQ(echoed.size(), 1u);
    // The event carries the whole argument list as its single argument, so it is nested one level
    // deeper than the ack.
    EXPECT_EQ(echoed[0], json::array({expected}));
    EXPECT_EQ(boardAll[2], json::array({{{"row", 3}}}));
    // The one-time listener saw the first reply only.
    ASSERT_EQ(boardOnce.size(), 1u);
    EXPECT_EQ(boardOnce[0], json::array({{{"row", 1}}}));
    ASSERT_TRUE(queryAck->is_array() && (*queryAck)[0].is_string());
    EXPECT_NE((*queryAck)[0].get<std::string>().find("session=a%20b%26c"), std::string::npos)
        << *queryAck;

    // The engine's quit closes the session.
    engine.Quit();
    // One frame is all the client gets to close and to report the drop.
    Frames(1);
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(drops, 1);
}

TEST_F(SocketIoTest, SendsHeldWhileDisconnectedGoOutInOrder) {
    StartServer();
    auto client = MakeClient("ws");
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        client->Emit("echo", i, [&order](std::optional<json> a) {
            // An empty ack means no reply came; skipping it leaves the list short, so the wait
            // below fails.
            if (a) order.push_back((*a)[0].get<int>());
        });
    Frames(5);
    EXPECT_TRUE(order.empty());
    client->Connect();
    ASSERT_TRUE(RunUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(SocketIoTest, BadPacketsAreLoggedAndDropped) {
    StartServer();
    auto client = MakeClient("ws");
    int strays = 0;
    std::optional<json> after;
    for (const char* e : {"broken", "ghost", "big", "deep"})
        client->On(e, [&](const json&) { ++strays; });
    client->On("after", [&](const json& a) { after = a; });
    client->Connect();
    ASSERT_TRUE(RunUntil([&] { return client->isConnected(); }));
    // Made only once the client is connected, so warnings logged before then stay out of the exact
    // count of four.
    LogCapture capture;
    client->Emit("bad", json::array());
    ASSERT_TRUE(RunUntil([&] { return after.has_value(); }));
    EXPECT_EQ(*after, json::array({"still here"}));
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(capture.Contains("a malformed packet dropped"));
    EXPECT_TRUE(capture.Contains("an oversized packet dropped"));
    EXPECT_TRUE(capture.Contains("a too deeply nested packet dropped"));
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(drops, 0);
}

TEST_F(SocketIoTest, HeartbeatKeepsItUpAndAServerRestartIsSurvived) {
    StartServer();
    auto client = MakeClient("ws");
    client->Connect();
    ASSERT_TRUE(RunUntil([&] { return client->isConnected(); }));
    // The server pings every second and drops a client that doesn't answer within one more.
    RunUntil([] { return false; }, 3.5);
    // A silent client would have been dropped after about two seconds, well within the 3.5 just
    // waited.
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(drops, 0);

    server->Stop();
    ASSERT_TRUE(RunUntil([&] { return drops == 1; }));
    EXPECT_FALSE(client->isConnected());
    std::optional<json> heldAck;
    client->Emit("echo", "while down", [&](std::optional<json> a) { heldAck = a; });
    EXPECT_EQ(failures, 0) << "a loss is no failed attempt";
    RunUntil([] { return false; }, 1);  // several attempts fail meanwhile
    EXPECT_GE(failures, 2);
    // The old port is passed instead of 0 because the client keeps retrying the URL it was built
    // with.
    server->Restart(ServerArgs(port));
    ASSERT_TRUE(RunUntil([&] { return reconnects == 1 && heldAck.has_value(); }));
    EXPECT_EQ(*heldAck, json::array({"while down"}));
    EXPECT_EQ(connects, 1);
}

TEST_F(SocketIoTest, AFrozenServerIsDroppedByTheHeartbeatAndFramesGoOn) {
    StartServer();
    auto client = MakeClient("ws");
    client->Connect();
    ASSERT_TRUE(RunUntil([&] { return client->isConnected(); }));
    std::optional<json> pending;
    bool answered = false;
    // A stopped process leaves its sockets open, so no close reaches the client and only the
    // missing heartbeat gives the server away.
    server->Freeze();
    client->Emit("echo", 1, [&](std::optional<json> a) {
        answered = true;
        pending = a;
    });
    double longest = 0;
    auto start = SteadyClock::now();
    ASSERT_TRUE(RunUntil(
        [&] {
            auto t = SteadyClock::now();
            // The gap between two checks spans one frame and the 2 ms sleep, so a frame that
            // blocked on the socket would show up here.
            longest = std::max(longest, std::chrono::duration<double>(t - start).count());
            start = t;
            return drops == 1;
        },
        6));
    // The ack learns that no reply will come.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(pending.has_value());
    EXPECT_LT(longest, 0.1) << "a frame waited on the network";
    // The server can't take a new session while stopped, so it has to be thawed before the
    // reconnect is awaited.
    server->Thaw();
    ASSERT_TRUE(RunUntil([&] { return reconnects == 1; }));
}

TEST_F(SocketIoTest, SecureSessionsVerifyTheCertificate) {
    StartServer(true);
    auto trusted = MakeClient("wss");
    std::optional<json> ack;
    trusted->Emit("echo", "over tls", [&](std::optional<json> a) { ack = a; });
    trusted->Connect();
    ASSERT_TRUE(RunUntil([&] { return ack.has_value(); }));
    EXPECT_EQ(*ack, json::array({"over tls"}));

    auto untrusted = MakeClient("wss", false);
    untrusted->Connect();
    // Nothing is expected to happen, so the full time is waited; the short retry delays leave room
    // for more than one refused attempt.
    RunUntil([] { return false; }, 1.5);
    EXPECT_FALSE(untrusted->isConnected());
    EXPECT_EQ(connects, 1);  // the trusted one's only
}

}  // namespace
}  // namespace engine
