/*
 * Checks the two ways the framework passes control around: StaticBus, which hands an event to a
 * static list of listeners per event type, and StateMachine, which runs start, update and stop
 * callbacks as its state changes. Both parts record calls in logs or counters and compare their
 * order. Because a bus list outlives the test body, the bus tests unsubscribe their local
 * listeners before they return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/static_bus.h"
#include "framework/core/state_machine.h"

using namespace DIderazodu;

namespace {

struct Event_Ping {
    int n = 0;
};
struct Event_Other {};

std::vector<std::string> g_calls;

struct Listener {
    std::string name;
    // A null event is logged as -1, which lets a test post nullptr and still see that the listener
    // ran.
    void OnPing(Event_Ping* e) { g_calls.push_back(name + std::to_string(e ? e->n : -1)); }
};

using PingBus = StaticBus<Event_Ping>;
// Builds a new delegate on every call, so Unsubscribe(Of(a)) works only because delegates with the
// same object and method compare equal.
Delegate<Event_Ping*> Of(Listener& l) { return Delegate<Event_Ping*>::Bind<&Listener::OnPing>(&l); }

}  // namespace

TEST(StaticBus, PostsInOrderOnTheListAsItStoodAtTheStart) {
    Listener a{"a"}, b{"b"}, c{"c"};
    PingBus::Subscribe(Of(a));
    PingBus::Subscribe(Of(b));
    // A listener that takes b off and puts c on during a post.
    struct Changer {
        Listener *b, *c;
        void OnPing(Event_Ping*) {
            PingBus::Unsubscribe(Of(*b));
            PingBus::Subscribe(Of(*c));
        }
    } changer{&b, &c};
    PingBus::Subscribe(Delegate<Event_Ping*>::Bind<&Changer::OnPing>(&changer));
    Event_Ping e{1};
    // The order is a, b, changer. By the time changer runs, b has already been called, and c joins
    // the list too late for this post, so the log holds a1 and b1.
    PingBus::Post(&e);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "b1"}));
    g_calls.clear();
    PingBus::Unsubscribe(Delegate<Event_Ping*>::Bind<&Changer::OnPing>(&changer));
    PingBus::Post(Event_Ping{2});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a2", "c2"}));
    PingBus::Unsubscribe(Of(a));
    PingBus::Unsubscribe(Of(c));
}

TEST(StaticBus, TwiceSubscribedRunsTwiceAndAnExceptionReachesThePoster) {
    Listener a{"a"};
    PingBus::Subscribe(Of(a));
    PingBus::Subscribe(Of(a));
    PingBus::Post(nullptr);
    EXPECT_EQ(g_calls.size(), 2u);
    // Removes one of the two equal entries. The other stays, which is why the post of 3 below logs
    // a3 exactly once.
    PingBus::Unsubscribe(Of(a));
    g_calls.clear();
    struct Thrower {
        void OnPing(Event_Ping*) { throw std::runtime_error("listener failed"); }
    } t;
    PingBus::Subscribe(Delegate<Event_Ping*>::Bind<&Thrower::OnPing>(&t));
    Listener late{"late"};
    PingBus::Subscribe(Of(late));
    // The order is now a, the thrower, late. The exception leaves Post at once, so late is never
    // called and only a3 is logged.
    EXPECT_THROW(PingBus::Post(Event_Ping{3}), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a3"}));
    PingBus::Unsubscribe(Of(a));
    PingBus::Unsubscribe(Of(late));
    PingBus::Unsubscribe(Delegate<Event_Ping*>::Bind<&Thrower::OnPing>(&t));
    // Another event class has its own list.
    StaticBus<Event_Other>::Post(nullptr);
}

namespace {
enum class AI_State { Idle, Chase, Stop };

struct Counted : IStateMachine {
    int inits = 0, starts = 0, updates = 0, stops = 0;
    void Init() override { ++inits; }
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
    void OnStop() override { ++stops; }
};
}  // namespace

TEST(StateMachine, ChangesRunStopThenStartThenTheEvent) {
    StateMachine<AI_State> m;
    std::vector<std::string> log;
    m.AddState(
        AI_State::Idle, [&] { log.push_back("idle+"); }, {}, [&] { log.push_back("idle-"); });
    Counted chase;
    // The machine works on this very object, as the counters read below show. Init runs here at
    // registration and is not repeated when the state is entered.
    m.AddState(AI_State::Chase, chase);
    EXPECT_EQ(chase.inits, 1);
    // The event fires after the new state has started, and ToString() already names that new
    // state.
    m.OnStateChanged.Add(
        Delegate<>::Lambda(&log, 0, [&] { log.push_back("changed:" + m.ToString()); }));
    m.Update();  // nothing current: nothing happens
    m.ChangeState(AI_State::Idle);
    EXPECT_EQ(m.PreviousState(), AI_State::Idle);
    // Changing to the current state is not skipped: it stops and starts Idle again and raises the
    // event once more.
    m.ChangeState(AI_State::Idle);
    m.ChangeState(AI_State::Chase);
    m.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"idle+", "changed:Idle", "idle-", "idle+",
                                             "changed:Idle", "idle-", "changed:Chase"}));
    EXPECT_EQ(chase.starts, 1);
    EXPECT_EQ(chase.updates, 1);
    EXPECT_EQ(chase.inits, 1);
    EXPECT_EQ(m.PreviousState(), AI_State::Idle);
    // Stop was never added, so the lookup throws. Chase remains the current state although its
    // OnStop has already run.
    EXPECT_THROW(m.ChangeState(AI_State::Stop), std::out_of_range);
    EXPECT_EQ(chase.stops, 1);  // the old state stopped before the lookup failed
    EXPECT_EQ(m.CurrentState(), AI_State::Chase);
}

TEST(StateMachine, ANestedMachineRestartsAtItsStartState) {
    StateMachine<AI_State> outer, inner;
    int innerIdleStarts = 0, innerChaseUpdates = 0;
    inner.AddState(AI_State::Idle, [&] { ++innerIdleStarts; });
    inner.AddState(AI_State::Chase, {}, [&] { ++innerChaseUpdates; });
    // The inner machine acts as the outer Chase state, and Idle is the state it enters whenever
    // the outer one starts Chase.
    outer.AddState(AI_State::Chase, inner, AI_State::Idle);
    // A state without callbacks still has to be registered, or changing to it would throw.
    outer.AddState(AI_State::Stop);
    outer.ChangeState(AI_State::Chase);
    // Moves the inner machine off its start state, so that the second entry shows a restart at
    // Idle rather than a resume at Chase. The outer Update is passed on to this inner Chase.
    inner.ChangeState(AI_State::Chase);
    outer.Update();
    outer.ChangeState(AI_State::Stop);
    outer.ChangeState(AI_State::Chase);
    EXPECT_EQ(innerIdleStarts, 2);
    EXPECT_EQ(innerChaseUpdates, 1);
    EXPECT_EQ(inner.CurrentState(), AI_State::Idle);
}
