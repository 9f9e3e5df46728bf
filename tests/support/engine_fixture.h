// A headless engine on a virtual clock for tests: frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/frame_loop.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(clock) {}

    World& world() { return engine.world(); }
    void Frames(int n) { engine.RunFrames(n); }
    // Runs frames until the game clock has moved on by at least this many seconds.
    void RunSeconds(double s) { engine.RunFor(s); }

    VirtualClock clock;
    Engine engine;
};

}  // namespace engine::testing
