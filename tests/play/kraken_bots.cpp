#include "tests/play/kraken_bots.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/field_of_view.h"
#include "game/characters/player.h"
#include "game/minigames/kraken/kraken_ai_manager.h"
#include "game/minigames/kraken/kraken_gameplay.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_weapon.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"

namespace play {

namespace {

using engine::Vec3;

float Flat(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
}

// The winner walks onto the nearest weapon once the fight begins (the spear lies there), then
// picks off the contestants that stand apart, the weak and near first, from just outside their
// swing, behind them where it can: it turns on one that comes at it, runs from two or more, and
// steps round the weapons that would take the spear from its hand. The loser walks empty-handed
// toward the nearest armed contestant, stepping round every weapon.
class KrakenBot final : public Bot {
public:
    static constexpr float kApart = 4;       // metres: a foe with no other this near stands apart
    static constexpr float kCreep = 0.6f;    // the stick's push while facing a foe
    static constexpr float kMargin = 1;      // metres beyond a foe's swing that the player keeps
    static constexpr float kInReach = 0.6f;  // share of the weapon's reach to close to
    static constexpr float kStuckDistance = 0.2f;  // metres in a second that count as held up
    static constexpr double kSidestep = 0.6;       // seconds of a step aside
    static constexpr float kWeaponClear = 1.6f;    // metres kept from a weapon not to be taken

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
        Vec3 forward;
        float distance;
        bool armed;
        int hp;
        float reach;  // metres of its swing; 0 empty-handed
    };
    std::vector<Foe> Foes(Vec3 at) const {
        std::vector<Foe> foes;
        const auto* npcs = m_round->gameObject().GetComponent<Game::Kraken_AI_Manager>();
        if (!npcs) return foes;
        for (const engine::Ref<Game::AI>& brain : npcs->_ai) {
            if (!brain) continue;
            const auto* ai = brain->character().gameObject().GetComponent<Game::Kraken_AI>();
            if (!ai || !ai->alive()) continue;
            const Vec3 p = ai->transform().position();
            Vec3 forward = ai->transform().forward();
            forward.y = 0;
            foes.push_back({p, forward, Flat(at, p), ai->weaponId >= 0, ai->curHp,
                            ai->fov ? ai->fov->radius : 0});
        }
        return foes;
    }
    std::optional<Vec3> NearestWeapon(Vec3 at) const {
        std::optional<Vec3> best;
        float nearest = std::numeric_limits<float>::max();
        for (const engine::Ref<Game::LightOff_WeaponSpawn>& spawn : m_round->_weapons) {
            if (!spawn || !spawn->gameObject().activeInHierarchy()) continue;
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
        // Takes on only a foe that stands apart, the weaker and nearer the better, and lets
        // the crowd fight itself meanwhile.
        const Foe* target = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Foe& f : foes) {
            int friends = 0;
            for (const Foe& g : foes)
                if (&g != &f && g.armed && Flat(f.position, g.position) < kApart) ++friends;
            if (friends > 0 && foes.size() > 2) continue;
            const float score = f.distance + 0.5f * static_cast<float>(f.hp);
            if (score < best) {
                best = score;
                target = &f;
            }
        }
        // Armed foes near enough to swing at the player: it runs from two or more, and turns
        // on one, which it would not outrun.
        int threats = 0;
        Vec3 threatAt{0};
        const Foe* threat = nullptr;
        for (const Foe& f : foes)
            if (f.armed && f.distance < f.reach + kMargin) {
                ++threats;
                threatAt += f.position;
                threat = &f;
            }
        if (threats >= 2) {
            Flee(at, threatAt / static_cast<float>(threats));
            return;
        }
        if (threat) target = threat;
        if (!target) {
            hands().Stick({0, 0});
            return;
        }
        const float reach = m_me->fov ? m_me->fov->radius : 1.5f;
        // From behind where it can be had: its own swing covers its front.
        Vec3 behind = target->position - target->forward * (reach * 0.7f);
        const bool inFront = glm::dot(at - target->position, target->forward) > 0;
        if (target->armed && inFront && target->distance > reach * 0.8f &&
            glm::length(Vec3(behind.x, 0, behind.z)) < 14) {
            Go(at, behind, 0.4f);
            return;
        }
        // Just outside its swing and inside the player's, where the player's reaches further.
        const float standOff =
            target->armed ? std::clamp(target->reach + 0.3f, reach * kInReach, reach - 0.25f)
                          : reach * kInReach;
        if (target->position.y - at.y > 1 && target->distance < 1) {
            // Stood on the player's head: walk out from under it, toward the middle.
            Go(at, Vec3(0), 0);
            return;
        }
        if (target->distance <= standOff)
            Face(at, target->position);
        else
            Go(at, target->position, standOff);
    }

    // A light push of the stick toward a point: the contestant turns to it and creeps on, so
    // that its swing's cone takes it in.
    void Face(Vec3 at, Vec3 point) {
        Vec3 d = point - at;
        d.y = 0;
        Vec3 forward{0, 0, 1};
        if (engine::Camera* camera = engine::Camera::main())
            forward = camera->transform().forward();
        forward.y = 0;
        if (glm::length(forward) < 1e-4f || glm::length(d) < 1e-4f) return;
        forward = glm::normalize(forward);
        const Vec3 right{forward.z, 0, -forward.x};
        const Vec3 dir = glm::normalize(d);
        hands().Stick(engine::Vec2(glm::dot(dir, right), glm::dot(dir, forward)) * kCreep);
    }

    // Heads for a point, around any weapon on the way that would take the spear from its hand.
    void Go(Vec3 at, Vec3 goal, float arrive) {
        Vec3 d = goal - at;
        d.y = 0;
        if (glm::length(d) <= arrive) {
            hands().Stick({0, 0});
            return;
        }
        Vec3 dir = glm::normalize(d);
        for (const engine::Ref<Game::LightOff_WeaponSpawn>& spawn : m_round->_weapons) {
            if (!spawn || !spawn->gameObject().activeInHierarchy() || !spawn->curWeapon ||
                spawn->curWeapon->type == Game::Weapon::Stab)
                continue;
            Vec3 rel = spawn->transform().position() - at;
            rel.y = 0;
            const float along = glm::dot(rel, dir);
            const Vec3 across = rel - dir * along;
            if (along > 0 && along < 2.5f && glm::length(across) < kWeaponClear) {
                const Vec3 side =
                    glm::length(across) > 1e-3f ? -glm::normalize(across) : Vec3(dir.z, 0, -dir.x);
                dir = glm::normalize(dir + side * 1.5f);
            }
        }
        // Held up (by a fallen contestant, say): a step to the side, as a player would.
        const double now = engine::Time::timeAsDouble();
        if (now - m_lastGo > 0.1) {  // it has just set off: measure from here
            m_checkedAt = at;
            m_stuckCheck = now + 1;
        }
        m_lastGo = now;
        if (now >= m_stuckCheck) {
            m_stuck = Flat(at, m_checkedAt) < kStuckDistance ? now + kSidestep : 0;
            m_checkedAt = at;
            m_stuckCheck = now + 1;
        }
        if (now < m_stuck) dir = Vec3(dir.z, 0, -dir.x);
        hands().SteerTo(at, at + dir * 3.0f, 0);
    }

    // Runs from a point, turning along the rim rather than into the bumpers.
    void Flee(Vec3 at, Vec3 from) {
        Vec3 away = at - from;
        away.y = 0;
        away = glm::normalize(away + Vec3(1e-3f, 0, 0));
        const Vec3 flat(at.x, 0, at.z);
        const float r = glm::length(flat);
        if (r > 9) {
            const Vec3 out = flat / r;
            const Vec3 along = glm::normalize(away - out * glm::dot(away, out) + Vec3(0, 0, 1e-3f));
            away = glm::normalize(along - out * ((r - 9) / 3));
        }
        Go(at, at + away * 4.0f, 0);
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
    Vec3 m_checkedAt{0};
    double m_stuckCheck = 0;  // game time of the next look at how far the player got
    double m_stuck = 0;       // game time until which it steps aside
    double m_lastGo = -1;     // game time of the last step toward a point
};

}  // namespace

std::unique_ptr<Bot> MakeKrakenBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<KrakenBot>(engine, toWin);
}

}  // namespace play
