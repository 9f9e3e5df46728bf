#include "tests/play/kraken_bots.h"

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/field_of_view.h"
#include "game/characters/player.h"
#include "game/minigames/kraken/kraken_gameplay.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"

namespace play {

namespace {

using engine::Vec3;

float Flat(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
}

// The winner walks onto the nearest weapon once the fight begins, then goes for the nearest
// contestant still standing and holds still within reach while its swings land; with several
// armed contestants on it and few hit points left, it backs away from them first. The loser
// walks empty-handed toward the nearest armed contestant, stepping round the weapons.
class KrakenBot final : public Bot {
public:
    static constexpr float kCrowd = 3;           // metres: foes this near count as on the player
    static constexpr float kInReach = 0.6f;      // share of the weapon's reach to close to
    static constexpr float kWeaponClear = 1.6f;  // metres the loser keeps from a weapon

    KrakenBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        if (!m_round) {  // looked up once: the search walks the whole scene
            auto found = engine::World::Current().FindObjectsOfType<Game::Kraken_Gameplay>();
            if (!found.empty()) m_round = found.front();
        }
        Game::Player* player = Game::Player::Instance();
        Game::Character* character = player ? player->character() : nullptr;
        const bool on = m_round && m_round->fighting() && character && !character->isDead();
        if (!m_go.Ready(on, engine::Time::timeAsDouble())) {
            hands().Stick({0, 0});
            return;
        }
        if (!m_me) m_me = character->gameObject().GetComponent<Game::Kraken_Player>();
        if (!m_me) return;
        const Vec3 at = character->transform().position();
        if (m_toWin)
            Fight(at);
        else
            Wander(at);
    }

private:
    struct Foe {
        Vec3 position;
        float distance;
        bool armed;
    };
    std::vector<Foe> Foes(Vec3 at) const {
        std::vector<Foe> foes;
        for (Game::Kraken_AI* ai : engine::World::Current().FindObjectsOfType<Game::Kraken_AI>())
            if (ai->alive()) {
                const Vec3 p = ai->transform().position();
                foes.push_back({p, Flat(at, p), ai->weaponId >= 0});
            }
        return foes;
    }
    std::optional<Vec3> NearestWeapon(Vec3 at) const {
        std::optional<Vec3> best;
        float nearest = std::numeric_limits<float>::max();
        for (Game::LightOff_WeaponSpawn* spawn :
             engine::World::Current().FindObjectsOfType<Game::LightOff_WeaponSpawn>()) {
            if (!spawn->gameObject().activeInHierarchy()) continue;
            const Vec3 p = spawn->transform().position();
            if (Flat(at, p) < nearest) {
                nearest = Flat(at, p);
                best = p;
            }
        }
        return best;
    }

    void Fight(Vec3 at) {
        if (m_me->weaponId < 0) {
            if (auto weapon = NearestWeapon(at)) hands().SteerTo(at, *weapon, 0.1f);
            return;
        }
        const std::vector<Foe> foes = Foes(at);
        if (foes.empty()) {
            hands().Stick({0, 0});
            return;
        }
        const Foe* nearest = &foes.front();
        int crowd = 0;
        Vec3 crowdAt{0};
        for (const Foe& f : foes) {
            if (f.distance < nearest->distance) nearest = &f;
            if (f.armed && f.distance < kCrowd) {
                ++crowd;
                crowdAt += f.position;
            }
        }
        if (crowd >= 2 && m_me->curHp <= 4) {
            // Away from the crowd, but not off the stage: toward the middle when near the rim.
            Vec3 away = at - crowdAt / static_cast<float>(crowd);
            away.y = 0;
            Vec3 goal = at + glm::normalize(away + Vec3(1e-3f, 0, 0)) * 4.0f;
            if (glm::length(Vec3(goal.x, 0, goal.z)) > 11) goal = goal * 0.3f;
            hands().SteerTo(at, goal);
            return;
        }
        const float reach = m_me->fov ? m_me->fov->radius : 1.5f;
        hands().SteerTo(at, nearest->position, reach * kInReach);
    }

    void Wander(Vec3 at) {
        const std::vector<Foe> foes = Foes(at);
        const Foe* target = nullptr;
        for (const Foe& f : foes)
            if (f.armed && (!target || f.distance < target->distance)) target = &f;
        if (!target) {
            hands().Stick({0, 0});
            return;
        }
        // Never onto a weapon: hold still when one lies on the way.
        const Vec3 step =
            at + glm::normalize(Vec3(target->position.x - at.x, 0, target->position.z - at.z) +
                                Vec3(1e-4f, 0, 0)) *
                     kWeaponClear;
        if (auto weapon = NearestWeapon(step); weapon && Flat(step, *weapon) < kWeaponClear) {
            hands().Stick({0, 0});
            return;
        }
        hands().SteerTo(at, target->position, 1);
    }

    bool m_toWin;
    engine::Ref<Game::Kraken_Gameplay> m_round;
    engine::Ref<Game::Kraken_Player> m_me;
    Reaction m_go;
};

}  // namespace

std::unique_ptr<Bot> MakeKrakenBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<KrakenBot>(engine, toWin);
}

}  // namespace play
