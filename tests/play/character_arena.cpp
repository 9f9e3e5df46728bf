/*
 * Builds a small sandbox scene in code and runs a scripted bot through it. BuildArena lays the
 * set, then adds the host and the player; ArenaHost listens for the player's death and brings the
 * character back after a delay. CharacterArenaBot steps through its phases on later frames,
 * judging each by the character's position and state. Bot and host hold no pointer to each other:
 * they meet through Player::Instance() and kSpawn, and the bot's Revive phase passes only if the
 * host has done its part.
 */
#include "tests/play/character_arena.h"

#include <string>
#include <vector>

#include "content/characters/contestant_skins.h"
#include "content/characters/player_template.h"
#include "content/minigames/arena.h"
#include "content/palette.h"
#include "engine/async/scheduler.h"
#include "engine/camera/free_look_camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/bus/static_bus.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_events.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/characters/player_gui.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/config/character_skin_config.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/events/shell_events.h"

namespace play {

namespace pal = content::palette;
using engine::GameObject;
using engine::Vec3;

namespace {

// Used for the first placement, the revival and the bot's check of it, so the three agree. The
// island reaches 12 m from its centre, which leaves 17 m of ground ahead of this point along +z.
constexpr Vec3 kSpawn{0, 0, -5};
constexpr float kIsland = 24;      // metres across
constexpr float kDropFloor = -30;  // metres: far enough below to kill
// Must stay well below the 5 s the bot allows in its Revive phase, or the bot gives up before the
// host acts.
constexpr float kReviveDelay = 2;  // seconds

// Revives the player at the start a while after each death, as a round that respawns would.
class ArenaHost final : public engine::Component {
public:
    int deaths = 0;
    // The listener is bound to this object, so OnDestroy has to unsubscribe with the same binding;
    // otherwise the bus would go on calling a component that is gone.
    void OnCreate() override { Bus::Subscribe(Bus::Listener::Bind<&ArenaHost::OnPlayerDie>(this)); }
    void Start() override { engine::StartRoutine(*this, ShowEveryControl()); }
    void OnDestroy() override {
        Bus::Unsubscribe(Bus::Listener::Bind<&ArenaHost::OnPlayerDie>(this));
    }

private:
    using Bus = DIderazodu::StaticBus<Game::Event_Player_Die>;
    void OnPlayerDie(Game::Event_Player_Die*) {
        ++deaths;
        engine::StartRoutine(*this, ReviveLater());
    }
    // Every control is on show here, to be tried: the scope's aim button, block and skill. The
    // player dresses its controls by role when it starts, so this waits a frame.
    engine::Task<> ShowEveryControl() {
        co_await engine::NextFrame();
        if (Game::Player* p = Game::Player::Instance())
            for (engine::GameObject* o :
                 {p->gui()->objAim(), p->gui()->objBlock(), p->gui()->objSkill()})
                o->SetActive(true);
    }

    // Back at the start with the jetpack, as a booster's reward would give it.
    engine::Task<> ReviveLater() {
        co_await engine::Seconds(kReviveDelay);
        // Looked up after the wait, not before it: the player may have gone in the meantime, and
        // then there is nobody to revive.
        Game::Player* player = Game::Player::Instance();
        Game::Character* c = player ? player->character() : nullptr;
        if (!c) co_return;
        c->Revive(kSpawn, engine::kIdentity);
        m_jetpack._type = Game::BoosterType::JetPack;
        // The event carries the config's address, which is why the config is a member living as
        // long as the host and not a local of this routine.
        DIderazodu::StaticBus<Game::Event_Booster>::Post(Game::Event_Booster(&m_jetpack, true));
    }

    Game::BoosterConfig m_jetpack;
};

// Mesh and collider share the object's origin, so `centre` is the middle of the box: a step 1 m
// tall sits on the ground at y = 0.5. `size` feeds the collider alone and has to be kept equal to
// the mesh's dimensions by the caller.
GameObject& Solid(engine::Scene&, const std::string& name, engine::MeshData mesh, Vec3 centre,
                  Vec3 size, const std::shared_ptr<engine::Material>& material) {
    GameObject& g = engine::World::Current().CreateObject(name);
    g.transform().SetPosition(centre);
    auto& r = g.AddComponent<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(std::move(mesh), name);
    r._materials = {material};
    g.AddComponent<engine::BoxCollider>()._size = size;
    return g;
}

// A checker of felt tiles, so that motion reads.
engine::MeshData IslandMesh() {
    engine::MeshData m;
    const int tiles = 12;
    // 24 m over 12 tiles gives 2 m a tile, so tile centres run from -11 to 11.
    const float tile = kIsland / tiles;
    for (int x = 0; x < tiles; ++x)
        for (int z = 0; z < tiles; ++z) {
            const bool light = (x + z) % 2 == 0;
            const engine::Color c =
                light ? pal::Tint(pal::kLime, 0.25f) : pal::Tint(pal::kLime, -0.1f);
            // Half a metre thick and centred at -0.25, the tiles have their tops at y = 0, the
            // height the bot's checks take as ground. The body added below spans -3.5 to -0.5 and
            // so meets their undersides.
            const Vec3 at{(x + 0.5f) * tile - kIsland / 2, -0.25f, (z + 0.5f) * tile - kIsland / 2};
            m.Append(engine::kit::BevelledBox({tile - 0.04f, 0.5f, tile - 0.04f}, 0.06f, c, 1),
                     engine::Trs(at, engine::kIdentity, Vec3{1}));
        }
    // The island's body under the tiles.
    m.Append(engine::kit::BevelledBox({kIsland, 3, kIsland}, 0.3f, pal::Tint(pal::kLime, -0.45f)),
             engine::Trs({0, -2, 0}, engine::kIdentity, Vec3{1}));
    return m;
}

// A wide floor of blue felt far below, in big tiles, so that a fall reads as one.
engine::MeshData SeaMesh() {
    engine::MeshData m;
    const int tiles = 10;
    // Tiles of 30 m; taking 150 off each position centres the 300 m sheet on the origin, matching
    // the collider BuildSet gives it.
    const float tile = 300.0f / tiles;
    for (int x = 0; x < tiles; ++x)
        for (int z = 0; z < tiles; ++z) {
            const engine::Color c =
                (x + z) % 2 ? pal::Tint(pal::kCobalt, 0.15f) : pal::Tint(pal::kSky, -0.1f);
            m.Append(engine::kit::BevelledBox({tile - 0.3f, 1, tile - 0.3f}, 0.3f, c, 1),
                     engine::Trs({(x + 0.5f) * tile - 150, 0, (z + 0.5f) * tile - 150},
                                 engine::kIdentity, Vec3{1}));
        }
    return m;
}

// Keeps the strip round x = 0 free. The step ends at x = -2.5 and the crate starts at x = 4, so a
// character walking from the start along +z reaches the edge unhindered. Anything new placed in
// that strip would get in the way of the bot's Walk and Fall phases.
void BuildSet(engine::Scene& scene) {
    content::ArenaLook look;
    look.ground = pal::kTangerine;
    look.fogStart = 40;
    look.fogEnd = 140;
    content::LightTheSky(look);

    auto toon = engine::Material::Toon(engine::Color(1), "Arena");
    GameObject& island =
        Solid(scene, "Island", IslandMesh(), {0, 0, 0}, {kIsland, 0.5f, kIsland}, toon);
    // The island mesh has its top, not its middle, at the origin. Lowering the half-metre collider
    // by 0.25 brings its top to y = 0 as well; without this the player would stand 0.25 m above
    // the felt.
    island.GetComponent<engine::BoxCollider>()->_center = {0, -0.25f, 0};
    Solid(scene, "Step", engine::kit::BevelledBox({3, 1, 3}, 0.12f, pal::Of(pal::kSunflower)),
          {-4, 0.5f, 3}, {3, 1, 3}, toon);
    Solid(scene, "Crate", engine::kit::BevelledBox({2, 2, 2}, 0.12f, pal::Of(pal::kTomato)),
          {5, 1, 5}, {2, 2, 2}, toon);
    Solid(scene, "Pillar", engine::kit::BevelledBox({1.2f, 5, 1.2f}, 0.12f, pal::Of(pal::kGrape)),
          {7, 2.5f, -6}, {1.2f, 5, 1.2f}, toon);
    // The slab is 1 m thick, so centring it half a metre under kDropFloor puts its surface exactly
    // at that height.
    GameObject& sea =
        Solid(scene, "Below", SeaMesh(), {0, kDropFloor - 0.5f, 0}, {300, 1, 300}, toon);
    sea.GetComponent<engine::MeshRenderer>()->_castShadows = false;
}

// Without the shop's skin list, the player wears the first contestant skin, loaded the way the
// shop's skins are.
void DressPlayer(Game::Player& player) {
    if (Game::FactoryCharacter::GetSkinCurrent()) return;
    // Static, so the config outlives this call.
    static Game::CharacterSkinConfig s_first;
    s_first._model = content::SkinModelPath(content::ContestantSkins().front().name);
    if (Game::Character* c = player.character())
        if (auto* renderer = c->rendererComp()) renderer->LoadSkin(s_first);
}

void BuildArena(engine::Scene& scene) {
    BuildSet(scene);
    engine::World::Current().CreateObject("Host").AddComponent<ArenaHost>();
    const engine::Template* t = engine::Assets::Current().LoadTemplate(content::kPlayerTemplate);
    GameObject& player = engine::Instantiate(*t);
    // The character may sit on a child of the template's root, so that node is the one moved. Its
    // transform is also the one the bot reads as the player's position.
    auto& node = *player.GetComponentInChildren<Game::Character>();
    node.transform().SetPosition(kSpawn);
    DressPlayer(*player.GetComponent<Game::Player>());
}

}  // namespace

// Hands over the builder under the scene's name; nothing is built here.
void RegisterCharacterArena(engine::Engine& engine) {
    engine.scenes().Register(kCharacterArena, BuildArena);
}

namespace {

// Walks, looks round, jumps, walks off the edge to its death and waits to be revived, checking
// each step by the state it reads; only touches act.
class CharacterArenaBot final : public Bot {
public:
    // The losing bot only walks off the edge: its death is the loss.
    CharacterArenaBot(engine::Engine& engine, bool toWin)
        : Bot(engine), m_toWin(toWin), m_phase(toWin ? Phase::Settle : Phase::Fall) {}

    Outcome Verdict() const override { return m_verdict; }

protected:
    void Act(engine::Engine&) override {
        Game::Player* player = Game::Player::Instance();
        Game::Character* c = player ? player->character() : nullptr;
        // Until there is a character the phase clock does not start. After a verdict the bot makes
        // no further move, so the first verdict stands.
        if (!c || m_verdict != Outcome::None) return;
        const double now = engine::Time::timeAsDouble();
        const Vec3 at = c->transform().position();
        // A negative start means no phase has begun yet, so the first phase is timed from the
        // first frame that has a character.
        if (m_phaseStart < 0) Begin(now, at);
        const double in = now - m_phaseStart;
        switch (m_phase) {
            case Phase::Settle:
                if (in > 1) Next(now, at);
                break;
            case Phase::Walk:
                hands().Stick({0, 1});
                if (in > 2) {
                    hands().Stick({0, 0});
                    // m_from is where the phase began, so the threshold asks for an average of
                    // more than 2.5 m/s.
                    Check(glm::distance(at, m_from) > 5, "walked {:.1f} m in 2 s",
                          glm::distance(at, m_from));
                    Next(now, at);
                }
                break;
            case Phase::Look: {
                engine::FreeLookCamera* orbit = player->cameraManager()->freeLook();
                if (in < 0.01) m_heading = orbit->_xAxis._value;
                if (in < 1) hands().Look({24, 0});
                // The look stops at 1 s and the finger lifts on a following Tick; the remaining
                // 0.3 s lets the camera come to rest before it is measured.
                if (in > 1.3) {
                    // DeltaAngle takes the short way round the circle: from 350 to 25 degrees is a
                    // turn of 35, where plain subtraction would give 325. The absolute value
                    // accepts a turn either way.
                    const float turned =
                        std::abs(engine::DeltaAngle(m_heading, orbit->_xAxis._value));
                    Check(turned > 30, "the look pad turned the camera {:.0f} degrees", turned);
                    Next(now, at);
                }
                break;
            }
            case Phase::Jump:
                // TapNamed refuses while the button is hidden or the last tap is too recent, so it
                // is tried each frame until one tap lands. The flag then keeps it to a single
                // jump.
                if (!m_tapped && hands().TapNamed("Action")) m_tapped = true;
                // Next resets the peak to zero, and the ground lies at y = 0, so this world height
                // is also the height jumped.
                m_peak = std::max(m_peak, at.y);
                if (in > 1.5) {
                    Check(m_peak > 1.5f, "jumped {:.2f} m", m_peak);
                    Next(now, at);
                }
                break;
            case Phase::Fall:
                // The target shares the character's own x and lies 18 m past the edge at z = 12,
                // so the path runs straight along +z whichever way the Look phase left the camera.
                // SteerTo ignores height and keeps pushing during the fall.
                hands().SteerTo(at, {at.x, 0, 30}, 0);
                if (c->isDead()) {
                    hands().Stick({0, 0});
                    // A death higher up would mean something other than the drop killed the
                    // character, and counts as a failed check.
                    Check(at.y < -9, "died falling, {:.1f} m below the island", -at.y);
                    if (!m_toWin) {
                        m_verdict = Outcome::Lose;
                        break;
                    }
                    Next(now, at);
                } else if (in > 12) {
                    Check(false, "never died falling");
                    m_verdict = Outcome::Lose;
                }
                break;
            case Phase::Revive:
                // Entered while the character is dead. The host revives it after kReviveDelay, so
                // the 5 s limit leaves about 3 s to spare.
                if (!c->isDead()) {
                    Check(glm::distance(at, kSpawn) < 0.5f, "revived at the start");
                    Next(now, at);
                } else if (in > 5) {
                    Check(false, "never revived");
                    m_verdict = Outcome::Lose;
                }
                break;
            // A swipe that starts and ends at the button's centre is a hold. Begun at about 1.5 s
            // and lasting 1.6 s, it lifts near 3.1 s, and the results are read at 3.6 s. A refused
            // swipe leaves m_held false and is tried again next frame.
            case Phase::Jetpack:
                // The tank fills once standing; then the action button is held for a while.
                if (in > 1.5 && !m_held)
                    m_held = hands().Swipe(ActionCentre(), ActionCentre(), 1.6);
                m_peak = std::max(m_peak, at.y);
                if (in > 3.6) {
                    const float fuel = c->controller()->jetPackFuel();
                    Check(m_peak > 2, "flew the jetpack {:.1f} m up, fuel left {:.2f}", m_peak,
                          fuel);
                    Check(fuel < 0.6f, "the flight used the tank");
                    // m_failed gathers failures from the whole run, so a poor walk loses it even
                    // when the flight goes well.
                    m_verdict = m_failed ? Outcome::Lose : Outcome::Win;
                }
                break;
        }
    }

private:
    static engine::Vec2 ActionCentre() {
        engine::GameObject* action = engine::World::Current().Find("Action");
        const auto corners = engine::RectTransform::Of(*action).CanvasCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // The order is the script: Next moves to the following value, so a phase inserted here joins
    // the run at that place. The last phase has to set the verdict, as there is nothing after it
    // to move to.
    enum class Phase { Settle, Walk, Look, Jump, Fall, Revive, Jetpack };
    void Begin(double now, Vec3 at) {
        m_phaseStart = now;
        m_from = at;
    }
    void Next(double now, Vec3 at) {
        m_phase = static_cast<Phase>(static_cast<int>(m_phase) + 1);
        m_peak = 0;
        Begin(now, at);
    }
    // A failed check is logged and remembered but does not stop the run, so one pass can report
    // several failures. The format string is checked against its arguments at compile time.
    template <class... A>
    void Check(bool ok, fmt::format_string<A...> what, A&&... args) {
        const std::string line = fmt::format(what, std::forward<A>(args)...);
        if (ok) {
            engine::log::Info("arena bot: {}", line);
        } else {
            engine::log::Error("arena bot: failed: {}", line);
            m_failed = true;
        }
    }

    bool m_toWin;
    Phase m_phase;
    double m_phaseStart = -1;
    Vec3 m_from{0};
    float m_heading = 0, m_peak = 0;
    bool m_tapped = false, m_failed = false, m_held = false;
    Outcome m_verdict = Outcome::None;
};

}  // namespace

// The seed goes unused, since the script makes no random choice.
std::unique_ptr<Bot> MakeCharacterArenaBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<CharacterArenaBot>(engine, toWin);
}

}  // namespace play
