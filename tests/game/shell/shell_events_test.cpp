/*
 * Checks that StaticBus delivers Event_Booster to a listener just while it is subscribed, and that
 * posting without one does nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/bus/static_bus.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/events/shell_events.h"

namespace {

using namespace Game;
using DIderazodu::StaticBus;

// Global because the listener is bound to a plain function, which can't capture a local.
std::vector<std::pair<const BoosterConfig*, bool>> s_heard;
void Heard(Event_Booster* e) { s_heard.emplace_back(e->config, e->isActive); }

TEST(ShellEventsTest, ABoosterEventReachesItsListenersAndNobodyListeningIsFine) {
    BoosterConfig speed;
    speed._type = BoosterType::Speed;
    StaticBus<Event_Booster>::Post(Event_Booster(&speed, true));  // no listener yet

    const auto listener = StaticBus<Event_Booster>::Listener::Static<&Heard>();
    StaticBus<Event_Booster>::Subscribe(listener);
    StaticBus<Event_Booster>::Post(Event_Booster(&speed, true));
    StaticBus<Event_Booster>::Post(Event_Booster(&speed, false));
    StaticBus<Event_Booster>::Unsubscribe(listener);
    StaticBus<Event_Booster>::Post(Event_Booster(&speed, true));

    // Four posts, two heard: those before Subscribe and after Unsubscribe are lost, not queued.
    // The assertion also guards the indexing below.
    ASSERT_EQ(s_heard.size(), 2u);
    EXPECT_EQ(s_heard[0].first->type(), BoosterType::Speed);
    EXPECT_TRUE(s_heard[0].second);
    EXPECT_FALSE(s_heard[1].second);
}

}  // namespace
