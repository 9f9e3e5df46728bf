#include "tests/play/light_off_bots.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "content/minigames/light_off/light_off_set.h"
#include "content/minigames/melee/melee_weapons.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/light_off/light_off_gameplay.h"
#include "game/minigames/melee/light_off_ai.h"
#include "game/minigames/melee/light_off_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"

namespace play {

namespace {

using engine::Vec3;
namespace set = content::light_off;

class LightOffBot final : public Bot {
public:
    static constexpr int kBackOffHp = 6;         // hit points at which the winner keeps away
    static constexpr float kEngage = 1.4f;       // metres from a foe the winner closes to
    static constexpr float kThreatRange = 4.5f;  // metres within which an armed foe counts
    static constexpr float kCloseIn = 2.5f;      // metres within which the winner takes one on
    static constexpr float kInFront = 0.9f;      // metres before a foe where the loser stands
    static constexpr float kWeakPenalty = 4;     // metres a better weapon may lie farther
    static constexpr float kSwapReach = 6;       // metres the winner goes to change the weakest

    LightOffBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        if (!m_round) {
            auto found = engine::World::Current().FindObjectsOfType<Game::LightOff_Gameplay>();
            if (found.empty()) return;
            m_round = found.front();
            m_points.clear();
            for (Game::LightOff_WeaponSpawn* s :
                 engine::World::Current().FindObjectsOfType<Game::LightOff_WeaponSpawn>(true))
                m_points.emplace_back(s);
        }
        Game::Player* player = Game::Player::Instance();
        Game::Character* character = player ? player->character() : nullptr;
        Game::LightOff_Player* me = m_round->_player.Get();
        const double now = engine::Time::timeAsDouble();
        if (!me || !character || character->isDead() || !m_go.Ready(m_round->isPlaying(), now)) {
            hands().Stick({0, 0});
            return;
        }
        const Vec3 at = character->transform().position();
        if (m_foes.empty())
            for (Game::LightOff_AI* ai :
                 engine::World::Current().FindObjectsOfType<Game::LightOff_AI>())
                m_foes.emplace_back(ai);
        if (m_toWin)
            PlayToWin(*me, at);
        else
            PlayToLose(at);
    }

private:
    void PlayToWin(Game::LightOff_Player& me, Vec3 at) {
        const Threats threats = ThreatsNear(at, kThreatRange);
        // Armed with the weapon of the weakest blows and nobody near: change it for something
        // better close by.
        const bool weak = me.weaponId == WeakestWeapon();
        if (me.weaponId < 0 || (weak && threats.count == 0)) {
            if (const auto point = me.weaponId < 0 ? BestPoint(at, false) : BestPoint(at, true)) {
                hands().SteerTo(at, *point, 0.05f);
                return;
            }
        }
        // Armed foes near: take on the nearest (its blows take 1, the player's 2 to 5), walking
        // into it to keep it in front of the swing; only a crowd, when hurt, is worth avoiding.
        if (!weak && threats.count >= 1 && glm::distance(threats.nearest, at) < kCloseIn &&
            (threats.count <= 2 || me.curHp > kBackOffHp)) {
            const Vec3 target = threats.nearest;
            if (glm::distance(target, at) > kEngage)
                hands().SteerTo(at, target, 0.2f);
            else
                hands().SteerTo(at, target + (target - at) * 0.5f, 0.05f);
            return;
        }
        // Otherwise keep to the quietest part of the floor, round the weapons on the way: a
        // fighter who walks into one changes the weapon in hand for it.
        SteerRoundWeapons(at, QuietSpot(at), 0.8f);
    }

    // The spot of the open floor farthest from every armed foe, a little in favour of near ones.
    Vec3 QuietSpot(Vec3 at) const {
        Vec3 best = at;
        float bestScore = -std::numeric_limits<float>::infinity();
        const float x = set::kFloorHalfWidth - 1.5f, z = set::kHalfDepth - 2.5f;
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 5; ++j) {
                const Vec3 p(-x + 2 * x * static_cast<float>(i) / 6, 0,
                             -z + 2 * z * static_cast<float>(j) / 5);
                float nearest = 20;
                for (const engine::Ref<Game::LightOff_AI>& ai : m_foes)
                    if (ai && ai->alive() && ai->weaponId >= 0)
                        nearest = std::min(nearest, glm::distance(ai->transform().position(), p));
                const float score = nearest - 0.25f * glm::distance(p, at);
                if (score > bestScore) {
                    bestScore = score;
                    best = p;
                }
            }
        return best;
    }

    void PlayToLose(Vec3 at) {
        // A hunter goes for the player anyway; the others strike only what stays before them.
        Game::LightOff_AI* foe = NearestFoe(at, true, true);
        if (!foe) foe = NearestFoe(at, true);
        // Right in front of it, where its swing lands; empty-handed on purpose.
        const Vec3 goal =
            foe ? foe->transform().position() + foe->transform().forward() * kInFront : Vec3(0);
        SteerRoundWeapons(at, goal, foe ? 0.3f : 1.5f);
    }

    // Towards the goal, stepping aside from any weapon just ahead.
    void SteerRoundWeapons(Vec3 at, Vec3 goal, float arrive) {
        Vec3 step = goal - at;
        step.y = 0;
        if (glm::length(step) > 1e-3f) {
            const Vec3 ahead = at + glm::normalize(step) * 1.2f;
            if (const auto point = NearestPoint(ahead);
                point && glm::distance(*point, ahead) < content::melee::kPickupRadius + 0.8f) {
                const Vec3 side(step.z, 0, -step.x);
                hands().SteerTo(at, at + glm::normalize(side) * 2.0f, 0.1f);
                return;
            }
        }
        hands().SteerTo(at, goal, arrive);
    }

    struct Threats {
        int count = 0;
        Vec3 centre{0};
        Vec3 nearest{0};
    };
    // The armed foes within range and where they stand on average.
    Threats ThreatsNear(Vec3 at, float range) const {
        Threats t;
        float nearest = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Game::LightOff_AI>& ai : m_foes) {
            if (!ai || !ai->alive() || ai->weaponId < 0) continue;
            const Vec3 p = ai->transform().position();
            const float d = glm::distance(p, at);
            if (d > range) continue;
            ++t.count;
            t.centre += p;
            if (d < nearest) {
                nearest = d;
                t.nearest = p;
            }
        }
        if (t.count > 0) t.centre /= static_cast<float>(t.count);
        return t;
    }

    // The nearest live foe; armed ones, or hunters, only when asked.
    Game::LightOff_AI* NearestFoe(Vec3 at, bool armedOnly, bool huntersOnly = false) const {
        Game::LightOff_AI* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Game::LightOff_AI>& ai : m_foes) {
            if (!ai || !ai->alive() || (armedOnly && ai->weaponId < 0) ||
                (huntersOnly && !ai->isTarget()))
                continue;
            const float d = glm::distance(ai->transform().position(), at);
            if (d < bestDistance) {
                bestDistance = d;
                best = ai.Get();
            }
        }
        return best;
    }

    // The weapon id whose blows take the fewest hit points a second from one foe.
    static int WeakestWeapon() {
        static const int s_weakest = [] {
            const auto table = content::melee::WeaponTable();
            int weakest = 0;
            for (int i = 1; i < static_cast<int>(table.size()); ++i)
                if (table[i].damage / table[i].speed < table[weakest].damage / table[weakest].speed)
                    weakest = i;
            return weakest;
        }();
        return s_weakest;
    }

    // The point to fetch a weapon from: near, and the weakest only if nothing else is much
    // nearer; to change the weakest, one of the others within reach.
    std::optional<Vec3> BestPoint(Vec3 at, bool swapping) const {
        std::optional<Vec3> best;
        float bestScore = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Game::LightOff_WeaponSpawn>& p : m_points) {
            if (!p || !p->gameObject().activeInHierarchy() || !p->curWeapon) continue;
            const float d = glm::distance(p->transform().position(), at);
            const bool weak = p->id == WeakestWeapon();
            if (swapping && (weak || d > kSwapReach)) continue;
            const float score = d + (weak ? kWeakPenalty : 0.0f);
            if (score < bestScore) {
                bestScore = score;
                best = p->transform().position();
            }
        }
        return best;
    }

    std::optional<Vec3> NearestPoint(Vec3 at) const {
        std::optional<Vec3> best;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Game::LightOff_WeaponSpawn>& p : m_points) {
            if (!p || !p->gameObject().activeInHierarchy() || !p->curWeapon) continue;
            const float d = glm::distance(p->transform().position(), at);
            if (d < bestDistance) {
                bestDistance = d;
                best = p->transform().position();
            }
        }
        return best;
    }

    bool m_toWin;
    engine::Ref<Game::LightOff_Gameplay> m_round;
    std::vector<engine::Ref<Game::LightOff_WeaponSpawn>> m_points;
    std::vector<engine::Ref<Game::LightOff_AI>> m_foes;
    Reaction m_go;
};

}  // namespace

std::unique_ptr<Bot> MakeLightOffBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<LightOffBot>(engine, toWin);
}

}  // namespace play
