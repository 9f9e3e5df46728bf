// The playtest bots. A bot may read any state of the game but acts only through touches, at a
// human's pace: at most 8 taps a second, and no answer to a cue sooner than 0.2 s.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/frame_loop.h"

namespace play {

enum class Outcome { None, Win, Lose };
const char* OutcomeName(Outcome o);

class Bot {
public:
    virtual ~Bot() = default;
    // Called once a frame, before the frame runs.
    virtual void Act(engine::Engine& engine) = 0;
};

std::unique_ptr<Bot> MakeBot(const std::string& name, uint64_t seed);

// The scenes a bot can be put in, one a line for --list.
std::vector<std::string> PlayableScenes(engine::Engine& engine);

// The result screen that has opened, if any.
Outcome ReadOutcome(engine::Engine& engine);

}  // namespace play
