// Counts heap allocations while figures animate: the per-frame work must make none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/animation/animation_system.h"
#include "tests/engine/animation/animation_fixture.h"

namespace {
// Grows with every allocation made through the replaced operators, the test's own set-up included,
// so only the difference between two readings means anything.
long s_allocations = 0;
}

// The replacements pair with each other; the compiler can't see that free() matches them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // malloc(0) may return null, which would look like running out of memory, while new must give
    // a real pointer even for size 0; hence at least one byte.
    ++s_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Passes on to the single-object form, which does the counting, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// Reports failure by returning null, since this form must not throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++s_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
// Every form of delete ends in free, to match the malloc behind each new above; the sized forms
// have no use for the size.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;
using engine::testing::AnimationTest;

namespace {
// Keeps only a number, because storing the events would itself allocate while the test is
// measuring.
class Counter : public Component, public AnimationEventListener {
public:
    void OnAnimationEvent(const AnimationEvent&) override { ++heard; }
    int heard = 0;
};
}  // namespace

// The graph brings together a blend, timed and conditional transitions, a masked second layer and
// an event, so one run passes through many kinds of per-frame work.
TEST_F(AnimationTest, EvaluatingFiguresAllocatesNothing) {
    auto g = std::make_shared<AnimationGraph>("busy");
    g->AddFloat("Speed");
    g->AddBool("Wave");
    auto idle = Slide("idle", "Arm", 0, 1);
    auto run = std::make_shared<AnimationClip>("run", 0.5f, true);
    run->AddRotationKey("Leg", 0, AngleAxis(-30, axis::kRight));
    run->AddRotationKey("Leg", 0.25f, AngleAxis(30, axis::kRight));
    run->AddRotationKey("Leg", 0.5f, AngleAxis(-30, axis::kRight));
    run->AddEvent({.time = 0.1f, .name = "Step"});
    AnimationLayer& base = g->AddLayer("Base");
    base.AddBlendState("Move", "Speed", {{idle, 0}, {run, 1}});
    base.AddState("Still", Hold("still", "Arm", 2));
    base.AddTransition("Move", "Still").ExitTime(0.5f).Less("Speed", 0.1f).Duration(0.2f);
    base.AddTransition("Still", "Move").Greater("Speed", 0.1f).Duration(0.2f);
    AnimationLayer& top = g->AddLayer("Top", 1, BoneMask{}.Add("Arm"));
    top.AddState("Rest", Hold("rest", "Hand", 0));
    top.AddState("Wave", Slide("wave", "Hand", -1, 1, 0.3f));
    top.AddTransition("Rest", "Wave").If("Wave").Duration(0.1f);
    top.AddTransition("Wave", "Rest").IfNot("Wave").Duration(0.1f);
    Counter& counter = figure.AddComponent<Counter>();
    Use(g);
    AnimationSystem& system = AnimationSystem::Current();

    // Speed changes every 40 frames and Wave every 25, so the two layers change state out of step.
    // Every 97th frame, from frame 0, also forces a fade that may cut into another.
    auto frame = [&](int i) {
        animator.SetFloat("Speed", (i / 40) % 2 ? 0.8f : 0.0f);
        animator.SetBool("Wave", (i / 25) % 2 == 1);
        if (i % 97 == 0) animator.CrossFade("Still", 0.3f);
        system.Evaluate(1.0f / 60);
    };
    for (int i = 0; i < 400; ++i) frame(i);  // every path once, so buffers have grown
    const long before = s_allocations;
    // The same 400 inputs again, now that the buffers have their size.
    for (int i = 0; i < 400; ++i) frame(i);
    EXPECT_EQ(s_allocations - before, 0);
    // Shows that clips really played, so that a count of zero can't come from an idle animator.
    EXPECT_GT(counter.heard, 0);
}
