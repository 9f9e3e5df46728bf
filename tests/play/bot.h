// The playtest bots. A bot may read any state of the game but acts only through touches, at a
// human's pace: at most 8 taps a second, and no answer to a cue sooner than 0.2 s (see hands.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/frame_loop.h"
#include "tests/play/hands.h"

namespace play {

enum class Outcome { None, Win, Lose };
const char* OutcomeName(Outcome o);

class Bot {
public:
    explicit Bot(engine::Engine& engine) : m_hands(engine) {}
    virtual ~Bot() = default;
    // Called once a frame, before the frame runs.
    void Step(engine::Engine& engine) {
        m_hands.Tick();
        if (DismissAdCard(engine) || DismissOffer(engine)) return;
        Act(engine);
    }
    // A sandbox without result screens lets its bot say how the run went; rounds leave it None.
    virtual Outcome Verdict() const { return Outcome::None; }
    // Lifts every finger, for a bot whose round is over.
    void ReleaseHands() { m_hands.ReleaseAll(); }

protected:
    virtual void Act(engine::Engine& engine) = 0;
    Hands& hands() { return m_hands; }

private:
    // An ad card holds the game: every bot closes it, after its reward when it pays one. True
    // while a card is up.
    bool DismissAdCard(engine::Engine& engine);
    // The start-booster offer holds the game too: every bot says "no thanks" once the button
    // shows. True while the offer is up.
    bool DismissOffer(engine::Engine& engine);

    Hands m_hands;
    Reaction m_adCard;
    Reaction m_offer;
};

// A round's own bots, made for one scene: `toWin` plays to win, otherwise to lose.
using RoundBotFactory =
    std::function<std::unique_ptr<Bot>(engine::Engine& engine, uint64_t seed, bool toWin)>;
struct RoundBots {
    std::string scene;
    RoundBotFactory make;
};
// Every round that has bots, in catalogue order (round_bots.cpp).
const std::vector<RoundBots>& AllRoundBots();

// idle, monkey, or a round's win or lose bot for the scene; none for an unknown pair.
std::unique_ptr<Bot> MakeBot(const std::string& name, const std::string& scene,
                             engine::Engine& engine, uint64_t seed);

// The scenes a bot can be put in, one a line for --list.
std::vector<std::string> PlayableScenes(engine::Engine& engine);

// The result screen that has opened, if any.
Outcome ReadOutcome(engine::Engine& engine);

}  // namespace play
