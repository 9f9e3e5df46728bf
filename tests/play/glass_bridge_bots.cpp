#include "tests/play/glass_bridge_bots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/minigames/glass_bridge/glass_bridge_set.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"

namespace play {

namespace {

using engine::Vec3;
namespace gb = content::glass_bridge;

// Crosses row by row. For each jump it walks to a launch point short of the edge it stands on,
// then runs at the next pane and taps the jump button as it nears the edge. The winner aims at
// the panes it saw glow green; the loser at the first row's other pane.
class GlassBridgeBot final : public Bot {
public:
    static constexpr float kLaunchBack = 1.0f;  // metres short of the edge where a run starts
    static constexpr float kJumpAt = 0.35f;     // metres short of the edge where it jumps
    static constexpr float kLean = 0.3f;        // share of the way across toward the next line

    GlassBridgeBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        auto rounds = engine::World::Current().FindObjectsOfType<Game::GlassBridge_Gameplay>();
        Game::Player* player = Game::Player::Instance();
        Game::Character* character = player ? player->character() : nullptr;
        if (rounds.empty() || !character || character->isDead()) {
            hands().Stick({0, 0});
            return;
        }
        const Game::GlassBridge_Gameplay& round = *rounds.front();
        // What a player sees: the green panes while the preview lasts.
        if (m_path.empty() && !round.isPlaying() && !round.steps.empty()) Memorise(round);
        if (!m_go.Ready(round.isPlaying(), engine::Time::timeAsDouble()) || m_path.empty()) {
            hands().Stick({0, 0});
            return;
        }
        Cross(*character);
    }

private:
    void Memorise(const Game::GlassBridge_Gameplay& round) {
        const auto& panes = m_toWin ? round.steps : round.breaks;
        for (const auto& pane : panes) {
            if (!pane) return;
            m_path.push_back(pane->transform().position());
            if (!m_toWin) break;  // one wrong guess is enough
        }
        if (m_toWin) m_path.push_back(Vec3(0, 0, gb::EndEdgeZ() + 6));
    }

    // The edge in front of the footing before target `i`: the start deck's, or the pane's.
    float EdgeBefore(size_t i) const {
        return i == 0 ? gb::kStartEdgeZ : m_path[i - 1].z + gb::kPaneLength * 0.5f;
    }
    float XBefore(size_t i) const { return i == 0 ? m_path[0].x : m_path[i - 1].x; }

    void Cross(Game::Character& character) {
        const Vec3 at = character.transform().position();
        const bool grounded = character.motor()->groundingStatus().isStableOnGround;
        // Fallen and caught on someone who fell before: off them, onto the floor.
        if (at.y < gb::kDropY * 0.5f) {
            hands().Stick({0, 1});
            return;
        }
        if (m_next >= m_path.size()) {
            hands().Stick({0, 0});
            return;
        }
        const Vec3 target = m_path[m_next];
        const float edge = EdgeBefore(m_next);
        const bool last = m_next + 1 == m_path.size();
        // On the end deck: on under the arch, through the finish.
        if (last && grounded && at.z > edge + 0.5f) {
            if (hands().SteerTo(at, target, 0.3f)) ++m_next;
            return;
        }
        // Landed beyond the edge: the next jump.
        if (grounded && at.z > edge + 0.5f) {
            ++m_next;
            m_running = false;
            return;
        }
        if (!m_running) {
            const float fromX = XBefore(m_next);
            const Vec3 launch(fromX + (target.x - fromX) * kLean, at.y, edge - kLaunchBack);
            if (grounded && hands().SteerTo(at, launch, 0.3f)) m_running = true;
            return;
        }
        hands().SteerTo(at, Vec3(target.x, at.y, target.z + 0.3f), 0.05f);
        if (grounded && at.z > edge - kJumpAt && hands().CanTap()) hands().TapNamed("Action");
    }

    bool m_toWin;
    Reaction m_go;
    std::vector<Vec3> m_path;  // the panes to land on, then the end deck
    size_t m_next = 0;
    bool m_running = false;
};

}  // namespace

std::unique_ptr<Bot> MakeGlassBridgeBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<GlassBridgeBot>(engine, toWin);
}

}  // namespace play
