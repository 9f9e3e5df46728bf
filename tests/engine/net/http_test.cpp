/*
 * Exercises the HTTP client against a local Python server that uses a certificate made for each
 * test. SetUp creates the certificate, starts the server and builds the https and http base
 * addresses from the ports it reports. Trusted makes a request that accepts that certificate, and
 * Fetch runs engine frames until the callback has stored a response or real time runs out. The
 * last two tests call Get directly, because they check requests that must end without an answer.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/device/temp_folder.h"
#include "engine/net/server_process.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

class HttpTest : public testing::EngineTest {
protected:
    void SetUp() override {
        // The certificate files must exist before the server starts, since their paths are among
        // its arguments.
        ASSERT_TRUE(testing::MakeTestCertificate(folder.path()));
        server.emplace(std::vector<std::string>{
            LASTROUND_PYTHON, LASTROUND_NET_TEST_DIR "/http_server.py",
            (folder.path() / "cert.pem").string(), (folder.path() / "key.pem").string()});
        auto ports = server->Ports();
        // The order is fixed: the https port comes first, the http port second. The count is
        // asserted before either is indexed.
        ASSERT_EQ(ports.size(), 2u);
        https = "https://127.0.0.1:" + std::to_string(ports[0]);
        plain = "http://127.0.0.1:" + std::to_string(ports[1]);
    }

    // Names the server's own certificate as the CA file, so verification stays on and can still
    // succeed.
    HttpRequest Trusted(const std::string& url) {
        HttpRequest r;
        r.url = url;
        r.caFile = (folder.path() / "cert.pem").string();
        return r;
    }

    // Runs frames until the request is answered; also measures the longest frame.
    HttpResponse Fetch(HttpRequest request, double wallSeconds = 15) {
        std::optional<HttpResponse> result;
        http.Get(std::move(request), [&](const HttpResponse& r) { result = r; });
        auto deadline = SteadyClock::now() + std::chrono::duration<double>(wallSeconds);
        // The deadline uses the real clock, so a lost answer fails the test instead of looping for
        // ever.
        while (!result && SteadyClock::now() < deadline) {
            auto start = SteadyClock::now();
            Frames(1);
            // Only the Frames call is timed; the sleep after it keeps the loop from spinning and
            // does not count towards the longest frame.
            longestFrame = std::max(
                longestFrame, std::chrono::duration<double>(SteadyClock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // This check does not stop the test, so a default response is returned and the caller's
        // own checks still run.
        EXPECT_TRUE(result) << "no answer";
        return result.value_or(HttpResponse{});
    }

    // Declared before server and so destroyed after it: the certificate files outlast the server
    // object that was given their paths.
    testing::TempFolder folder;
    std::optional<testing::ServerProcess> server;
    std::string https, plain;
    Http& http = engine.Module<Http>();
    double longestFrame = 0;  // seconds
};

TEST_F(HttpTest, GetsOverVerifiedTls) {
    auto r = Fetch(Trusted(https + "/ok"));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
    auto missing = Fetch(Trusted(https + "/nothing"));
    EXPECT_EQ(missing.status, 404);
    // A complete answer with status 404 is still not ok(), so ok() means more than having reached
    // the server.
    EXPECT_FALSE(missing.ok());
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    HttpRequest r;
    r.url = https + "/ok";  // the system's trust store does not know the test certificate
    auto response = Fetch(r);
    EXPECT_FALSE(response.ok());
    // Status 0 means no HTTP answer was accepted, which tells a refused connection from an error
    // status sent by the server.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTest, RedirectsAreCheckedAndCounted) {
    // The count covers redirects that were followed. /hop/6 follows five and is refused the sixth,
    // so it reports 5; /down and /elsewhere are refused at their first redirect, so they report 0.
    struct Case {
        std::string path;
        bool ok;
        int redirects;
        const char* error;
    } cases[] = {
        {"/hop/5", true, 5, ""},
        {"/hop/6", false, 5, "more than 5 redirects"},
        {"/down", false, 0, "redirect from https to http refused"},
        {"/elsewhere", false, 0, "redirect to a scheme other than http or https refused"},
    };
    for (const auto& c : cases) {
        auto r = Fetch(Trusted(https + c.path));
        EXPECT_EQ(r.ok(), c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(r.redirects, c.redirects) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        if (c.ok) {
            EXPECT_EQ(r.body, "hello");
        }
    }
    // http to https, and http to http, are fine.
    auto up = Fetch(Trusted(plain + "/hop/2"));
    EXPECT_TRUE(up.ok()) << up.error;
}

TEST_F(HttpTest, AHangingServerTimesOutWithoutStallingFrames) {
    auto request = Trusted(https + "/hang");
    request.timeoutSeconds = 1;
    auto start = SteadyClock::now();
    auto r = Fetch(request);
    double waited = std::chrono::duration<double>(SteadyClock::now() - start).count();
    EXPECT_FALSE(r.ok());
    // Leaving out the first letter matches both "Timeout" and "timeout".
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
    // The lower bound shows that the one-second limit ended the request and not an earlier
    // connection failure; the upper bound is well below the 15 seconds Fetch would wait.
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 5);
    EXPECT_LT(longestFrame, 0.1) << "a frame waited on the network";
}

TEST_F(HttpTest, QuitCancelsWhatIsInFlight) {
    bool called = false;
    http.Get(Trusted(https + "/hang"), [&](const HttpResponse&) { called = true; });
    // Both callbacks set the same flag, but /hang gives no answer in these few frames, so a true
    // value comes from the ftp request.
    http.Get(Trusted("ftp://127.0.0.1/x"), [&](const HttpResponse&) { called = true; });
    Frames(3);
    EXPECT_EQ(http.inFlight(), 1u);  // the ftp address failed at once
    EXPECT_TRUE(called);
    // Cleared so that the check below sees only calls made after Quit.
    called = false;
    auto start = SteadyClock::now();
    engine.Quit();
    // By the end of this frame the request is gone and its callback has not run. The half-second
    // bound shows that quitting does not wait for the server.
    Frames(1);
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_FALSE(called);
    EXPECT_LT(std::chrono::duration<double>(SteadyClock::now() - start).count(), 0.5);
}

TEST_F(HttpTest, ARequestBoundToAnOwnerEndsWithIt) {
    bool called = false;
    GameObject& owner = world().CreateObject("asker");
    http.Get(Trusted(https + "/hang"), &owner, [&](const HttpResponse&) { called = true; });
    Frames(2);
    // Shows the request was really under way; without this, the zero after the owner's destruction
    // would prove nothing.
    EXPECT_EQ(http.inFlight(), 1u);
    // Destroys the owner at once, so the next frame finds it gone and drops the request without
    // calling back.
    world().DestroyImmediate(owner);
    Frames(1);
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
