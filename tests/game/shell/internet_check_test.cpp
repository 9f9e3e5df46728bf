/*
 * Checks when the no-internet view opens, comes back and lets waiting code go on, using a
 * reachability port that the tests switch by hand. WaitOnline runs detached on a Host component
 * and reports the end of the loop through a flag. The tests step frames to let views open and
 * close.
 */
#include <gtest/gtest.h>

#include "engine/async/scheduler.h"
#include "engine/device/reachability.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view_container.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/startup/internet_check.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using namespace Game;
using DIderazodu::View;
using DIderazodu::ViewContainer;

engine::DevicePorts Offline() {
    engine::DevicePorts ports;
    ports.reachability = std::make_unique<engine::FixedReachability>(false);
    return ports;
}

struct Host : engine::Component {};

// done points to a local of the test, so the test must outlive the wait.
engine::Task<> WaitOnline(bool* done) {
    co_await InternetCheck::NoInternetLoop("Views/NoInternet");
    *done = true;
}

class InternetCheckTest : public Game::testing::ShellTest {
protected:
    InternetCheckTest() : ShellTest(Offline()) {
        // The ports now belong to the device; this borrowed pointer lets tests switch the network
        // later.
        network =
            dynamic_cast<engine::FixedReachability*>(&engine::Device::Current().reachability());
        engine.scenes().Register("one", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        assets().RegisterTemplate("Views/NoInternet",
                                  engine::Template{"NoInternet", [](engine::GameObject& root) {
                                                       root.AddComponent<engine::CanvasGroup>();
                                                       root.AddComponent<View>();
                                                   }});
        Register<FactoryPrefab>(FactoryPrefab::ResourcePath(),
                                [](FactoryPrefab& f) { f._networkView = "Views/NoInternet"; });
        host = &world().CreateObject("host").AddComponent<Host>();
    }
    View* Top() { return ViewContainer::Instance()->GetTopView(); }
    size_t Open() { return ViewContainer::Instance()->views().size(); }
    // Needs an open view. The 30 frames leave time for it to close and for another to open.
    void CloseTop() {
        Top()->Close();
        Frames(30);
    }

    engine::FixedReachability* network = nullptr;
    Host* host = nullptr;
};

TEST_F(InternetCheckTest, TheViewComesBackUntilThePlayerClosesItWithTheNetworkUp) {
    // Answers true although the port reports no network, so go by this check and not by the name.
    EXPECT_TRUE(InternetCheck::InternetConnected());
    bool online = false;
    engine::StartDetached(*host, WaitOnline(&online));
    Frames(30);
    ASSERT_EQ(Open(), 1u);

    CloseTop();  // still offline: it opens again
    EXPECT_FALSE(online);
    EXPECT_EQ(Open(), 1u);

    network->Set(true);
    Frames(120);  // the network alone does not dismiss the view
    EXPECT_FALSE(online);
    EXPECT_EQ(Open(), 1u);
    CloseTop();
    EXPECT_TRUE(online);
    EXPECT_EQ(Open(), 0u);
}

// Five calls on successive frames must not stack five views.
TEST_F(InternetCheckTest, RepeatedChecksShowOneViewAndOnlineChecksShowNone) {
    for (int i = 0; i < 5; ++i) {
        InternetCheck::ShowInternet();
        Frames(1);
    }
    Frames(30);
    EXPECT_EQ(Open(), 1u);
    network->Set(true);
    CloseTop();
    EXPECT_EQ(Open(), 0u);
    InternetCheck::ShowInternet();
    Frames(30);
    EXPECT_EQ(Open(), 0u);
}

TEST_F(InternetCheckTest, AViewGoneWithItsSceneCountsAsClosed) {
    bool online = false;
    engine::StartDetached(*host, WaitOnline(&online));
    // The task was started on host, so host has to survive the scene load for the loop to finish.
    world().DontDestroyOnLoad(host->gameObject());
    Frames(30);
    ASSERT_EQ(Open(), 1u);
    // Set before the load, so the loop finds the network up once the view is gone.
    network->Set(true);
    // Loading the scene again destroys the view without a call to Close.
    engine.scenes().LoadSceneNow(0);
    Frames(30);
    EXPECT_TRUE(online);
}

}  // namespace
