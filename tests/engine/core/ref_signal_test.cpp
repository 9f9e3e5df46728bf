/*
 * Checks weak references and signals, above all what happens when an object dies or the handler
 * list changes during a raise. A Ref and an owner-bound handler both follow the life of an Object,
 * so the tests destroy a Thing and look at what is left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/signal.h"

using namespace engine;

namespace {
struct Thing : Object {
    int value = 7;
};
}  // namespace

TEST(Ref, ReadsEmptyOnceItsTargetDiesAndThrowsWhenUsed) {
    auto thing = std::make_unique<Thing>();
    Ref<Thing> ref = thing.get();
    EXPECT_EQ(ref->value, 7);
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->value, NullReferenceError);
    // A new object in the recycled slot is not the old one.
    auto other = std::make_unique<Thing>();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<Thing>().Get(), nullptr);
}

TEST(Signal, RaiseWorksOnTheListAsItStoodAtTheStart) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Captured by reference before the second connection exists; the first handler reads it during
    // a raise, when it has been set.
    ConnectionId second = 0;
    signal.Connect([&](int v) {
        calls.push_back("a" + std::to_string(v));
        signal.Disconnect(second);
        signal.Connect([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = signal.Connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.Raise(1);
    // The handler removed in mid-raise still gets its call, and the one added in mid-raise has to
    // wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    signal.Raise(2);
    // This raise adds another late handler, which waits in turn, so late2 appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
}

TEST(Signal, OwnerBoundHandlersEndWithTheirOwner) {
    Signal<> signal;
    int calls = 0;
    auto owner = std::make_unique<Thing>();
    signal.Connect(owner.get(), [&] { ++calls; });
    signal.Raise();
    owner.reset();
    signal.Raise();
    EXPECT_EQ(calls, 1);
    // The dead owner's handler is gone from the list, not merely skipped.
    EXPECT_TRUE(signal.Empty());
}

TEST(Signal, AnExceptionEndsTheRaise) {
    Signal<> signal;
    bool later = false;
    signal.Connect([] { throw std::runtime_error("boom"); });
    // Connected after the throwing handler, so it would run second if the raise went on.
    signal.Connect([&] { later = true; });
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    EXPECT_FALSE(later);
}
