/*
 * Builds an island sandbox with a ladder, jetpack ledge, raft, fading stones, planet and glass
 * tiles, and supplies a bot that plays through them. Registering the scene hands over a build
 * function that lays out the set, adds a host component and places the player at the start. The
 * host reads the character each frame to log what was achieved and answers death events with a
 * delayed revival. The bot reads the same state but acts only through touch input, one leg at a
 * time in a fixed order. Both rely on the layout constants, so moving a prop also moves the checks
 * or calls for new waypoints.
 */
#include "tests/play/prop_arena.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/characters/contestant_skins.h"
#include "content/characters/player_template.h"
#include "content/minigames/arena.h"
#include "content/palette.h"
#include "content/props/props.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_mover.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/bus/static_bus.h"
#include "game/characters/character.h"
#include "game/characters/character_collidable.h"
#include "game/characters/character_events.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/gun_rotation.h"
#include "game/characters/ladder.h"
#include "game/characters/planet.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_fade.h"
#include "game/characters/platform_glass.h"
#include "game/characters/platform_move.h"
#include "game/characters/player.h"
#include "game/characters/teleporter.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/config/character_skin_config.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/events/shell_events.h"

namespace play {

namespace pal = content::palette;
using engine::GameObject;
using engine::Vec3;

namespace {

// Shared by the first placement, the revival and both checks for it, which accept the player
// within 0.5 m of this point.
constexpr Vec3 kSpawn{0, 0, -14};
constexpr engine::Vec2 kIsland{44, 40};  // metres across x and z
constexpr float kBelow = -40;            // metres: the sea far under the island
constexpr float kReviveDelay = 2;        // seconds

// Where the props stand.
constexpr Vec3 kTower{-12, 0, -4};  // 4 m cube; its ladder on the -z face
// The cube stands on y = 0, so its top is at y = 4. The climb checks ask for more than 3.8, which
// leaves 0.2 m of slack.
constexpr float kTowerSize = 4;
constexpr Vec3 kLedge{12, 0, -4};  // 4 x 2.6 x 4: too high to jump, low enough to fly
constexpr float kLedgeHeight = 2.6f;
constexpr Vec3 kGoo{0, 0.03f, 2};  // 6 x 6
constexpr Vec3 kRaftStart{0, 0.1f, -2.5f};
// Added to the start, this takes the raft from z = -2.5 to z = 6.5. The ride checks want more than
// 6 m of those 9, so shortening the travel needs new thresholds too.
constexpr Vec3 kRaftTravel{0, 0, 9};
constexpr float kRaftSeconds = 4;
constexpr float kStones[] = {3, 6.5f, 10};  // z of the fading stones, at x = -12
constexpr Vec3 kPadHome{-12, 0, 13.5f};
// With a radius of 4 the planet spans y = 5 to y = 13, so its underside hangs clear of the ground.
constexpr Vec3 kPlanetCentre{0, 9, 31};
constexpr float kPlanetRadius = 4;
constexpr Vec3 kRoad{0, 0, 17.5f};
constexpr Vec3 kGlassSolid{23, 0, 5};
constexpr Vec3 kGlassBreaks{23, 0, 9};

// Revives the player at the start a while after each death, as a round that respawns would, and
// tells the log of each prop the player gets the better of, for whoever plays the sandbox.
class PropArenaHost final : public engine::Component {
public:
    // The same method and object are bound again in OnDestroy to take this listener off, so the
    // two bindings must stay alike.
    void OnCreate() override { Bus::Subscribe(Bus::Listener::Bind<&PropArenaHost::OnDie>(this)); }
    void OnDestroy() override {
        Bus::Unsubscribe(Bus::Listener::Bind<&PropArenaHost::OnDie>(this));
    }

    // Each feat is spotted from the character's present state plus a few flags remembered from
    // earlier frames, because most of them can only be told by what came before.
    void Update() override {
        Game::Player* player = Game::Player::Instance();
        Game::Character* c = player ? player->character() : nullptr;
        // A dead character is ignored, so a falling or lying body can't earn a message before it
        // is revived.
        if (!c || c->isDead()) return;
        const Game::CharacterKC& kc = *c->controller();
        const engine::CharacterMotor& motor = *c->motor();
        const Vec3 at = c->transform().position();
        const bool standing = motor.groundingStatus().isStableOnGround;
        // Climbing has ended by the time the player stands on top, so the flag has to outlast the
        // state. A death clears it.
        if (kc.stateCurrent() == Game::CharacterKC::State::Climbing) m_onLadder = true;
        if (m_onLadder && standing && at.y > kTowerSize - 0.2f)
            Tell(m_told[0], "climbed the ladder");
        // The ledge top is at 2.6, so standing above 2.4 counts. The jetpack must still be on,
        // which ties the feat to the zone around the ledge.
        if (c->boosterJetpackEnabled() && standing && at.y > kLedgeHeight - 0.2f)
            Tell(m_told[1], "flew the jetpack onto the ledge");
        if (auto* mover = motor.attachedMover())
            if (mover->gameObject().GetComponent<Game::PlatformMove>()) {
                // The far negative value means that no ride has begun. The first frame on the raft
                // stores its z, and later frames measure from there: boarding at -2.5 gives the
                // message once z passes 3.5.
                if (m_rideFrom < -1e8f) m_rideFrom = at.z;
                if (at.z - m_rideFrom > 6) Tell(m_told[2], "rode the raft over the goo");
            }
        // The island pulls with (0, -30, 0). Any other gravity, beyond a small rounding tolerance,
        // is taken as the planet's.
        if (glm::length(kc.gravity() - Vec3(0, -30, 0)) > 1e-3f) m_wasOnPlanet = true;
        // Distance is from the centre, so the limit of 6.5 allows 2.5 m above the surface on
        // whichever side the player lands.
        if (m_wasOnPlanet && glm::distance(at, kPlanetCentre) < kPlanetRadius + 2.5f)
            Tell(m_told[3], "landed on the planet");
        // The landing must have been told first, otherwise merely walking up to the home pad on
        // the way out would count as a return.
        if (m_told[3] && glm::distance(at, kPadHome) < 1.5f &&
            glm::distance(kc.gravity(), Vec3(0, -30, 0)) < 1e-3f)
            Tell(m_told[4], "came back from the planet");
        // The player also stands here when the scene starts, so at least one death is needed
        // before this means a revival.
        if (m_deaths > 0 && glm::distance(at, kSpawn) < 0.5f)
            Tell(m_told[5], "revived at the start");
    }

private:
    using Bus = DIderazodu::StaticBus<Game::Event_Player_Die>;
    // An event without a character is still counted and still leads to a revival; only the logged
    // position falls back to the origin.
    void OnDie(Game::Event_Player_Die* e) {
        ++m_deaths;
        const Vec3 at = e && e->character ? e->character->transform().position() : Vec3(0);
        engine::log::Info("prop arena: the player died at ({:.1f}, {:.1f}, {:.1f}), {} so far",
                          at.x, at.y, at.z, m_deaths);
        // Progress towards a feat starts afresh after a death, while the feats already told stay
        // told, apart from the revival message.
        m_onLadder = m_wasOnPlanet = false;
        m_rideFrom = -1e9f;
        engine::StartRoutine(*this, ReviveLater());
    }
    // The player is looked up again after the wait, since the one that died may be gone by then.
    // Clearing the sixth flag just before reviving lets that message appear once for each revival.
    engine::Task<> ReviveLater() {
        co_await engine::Seconds(kReviveDelay);
        m_told[5] = false;
        if (Game::Player* player = Game::Player::Instance())
            if (Game::Character* c = player->character()) c->Revive(kSpawn, engine::kIdentity);
    }
    // The flag is taken by reference and set here, so callers may ask on every frame while a
    // condition holds and still log it once.
    static void Tell(bool& told, const char* what) {
        if (told) return;
        told = true;
        engine::log::Info("prop arena: the player {}", what);
    }

    int m_deaths = 0;
    bool m_onLadder = false, m_wasOnPlanet = false;
    bool m_told[6] = {};
    // Far below any z on the island, so a comparison with -1e8 tells it from a real position
    // without testing floats for equality.
    float m_rideFrom = -1e9f;
};

// A column of air in which the player wears the jetpack; leaving it takes the jetpack off.
class JetpackZone final : public engine::Component, public Game::ICharacterCollidable {
public:
    // The zone's collider is a trigger, so the work is done in the trigger pair and solid contacts
    // have nothing to do.
    void OnCollisionEnterFunc(Game::Character&) override {}
    void OnCollisionExitFunc(Game::Character&) override {}
    void OnTriggerEnterFunc(Game::Character& c) override { Wear(c, true); }
    void OnTriggerExitFunc(Game::Character& c) override { Wear(c, false); }

private:
    static void Wear(Game::Character& c, bool on) {
        // The event carries a booster and a flag but no character, so one posted for somebody else
        // could not be told from the player's.
        if (!c.isPlayer()) return;
        // The event holds this object's address. Static storage keeps the address valid for a
        // listener that reads it after this call returns.
        static Game::BoosterConfig s_jetpack;
        s_jetpack._type = Game::BoosterType::JetPack;
        DIderazodu::StaticBus<Game::Event_Booster>::Post(Game::Event_Booster(&s_jetpack, on));
    }
};

engine::Mat4 At(Vec3 position, Vec3 size = Vec3(1)) {
    return engine::Trs(position, engine::kIdentity, size);
}

// Position is the centre of the block, not its foot, so the mesh must be modelled around the
// origin to line up with the collider. The size sets the collider alone and has to be kept in step
// with the mesh by the caller.
GameObject& Solid(const std::string& name, engine::MeshData mesh, Vec3 centre, Vec3 size) {
    GameObject& g = engine::World::Current().CreateObject(name);
    g.transform().SetPosition(centre);
    auto& r = g.AddComponent<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(std::move(mesh), name);
    r._materials = {engine::Material::Toon(engine::Color(1), "Arena")};
    g.AddComponent<engine::BoxCollider>()._size = size;
    return g;
}

// Felt tiles in two sky tints on a tangerine body, so that motion reads and the edge shows.
engine::MeshData IslandMesh() {
    engine::MeshData m;
    const float tile = 2;
    // 44 by 40 m in 2 m tiles gives 22 x 20 = 440. Tile x = 0 is centred at 1 - 22 = -21, so the
    // grid is centred on the origin.
    for (int x = 0; x < static_cast<int>(kIsland.x / tile); ++x)
        for (int z = 0; z < static_cast<int>(kIsland.y / tile); ++z) {
            const engine::Color c =
                (x + z) % 2 == 0 ? pal::Tint(pal::kCream, -0.02f) : pal::Tint(pal::kSky, 0.45f);
            // Half a metre thick and centred at -0.25, the tiles have their tops at y = 0, the
            // ground level that all prop heights count from.
            const Vec3 at{(x + 0.5f) * tile - kIsland.x / 2, -0.25f,
                          (z + 0.5f) * tile - kIsland.y / 2};
            // Sharp tiles: 440 of them, and a bevel each would cost more than the whole cast.
            m.Append(engine::kit::BevelledBox({tile - 0.05f, 0.5f, tile - 0.05f}, 0, c, 1), At(at));
        }
    // The body is 3 m high around y = -2, reaching from -3.5 up to -0.5, where it meets the
    // undersides of the tiles.
    m.Append(engine::kit::BevelledBox({kIsland.x, 3, kIsland.y}, 0.4f,
                                      pal::Tint(pal::kTangerine, -0.15f), 2),
             At({0, -2, 0}));
    return m;
}

// A block of stacked felt bands, for the tower and the ledge.
engine::MeshData Block(Vec3 size, uint32_t colour) {
    engine::MeshData m;
    // Bands are about 0.65 m, stretched to fill the height exactly: 4 m gives 6 bands of 0.667 m,
    // and 2.6 m gives 4 of 0.65 m. The minimum of one avoids a division by zero for very low
    // blocks.
    const int bands = std::max(1, static_cast<int>(size.y / 0.65f));
    const float band = size.y / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i)
        m.Append(engine::kit::BevelledBox({size.x, band - 0.04f, size.z}, 0.1f,
                                          pal::Tint(colour, i % 2 ? 0.25f : 0), 1),
                 At({0, band * (static_cast<float>(i) + 0.5f) - size.y / 2, 0}));
    return m;
}

// Bunting on posts round the island's back half, and a few felt trees.
engine::MeshData Dressing() {
    engine::MeshData m;
    const uint32_t flags[] = {pal::kTomato, pal::kSunflower, pal::kCobalt, pal::kLime, pal::kGrape};
    const engine::MeshData post = engine::kit::Cylinder(0.08f, 3.4f, pal::Of(pal::kCream), 8);
    for (int i = 0; i < 9; ++i) {
        const float x = -20 + 5 * static_cast<float>(i);
        m.Append(post, At({x, 1.7f, 19.5f}));
        // Nine posts bound eight spans, so the last post at x = 20 gets no flags after it.
        if (i == 8) break;
        for (int f = 0; f < 6; ++f) {
            // Flags sit at the middles of six equal parts, so none lands on a post. The sine sag
            // is nothing at the posts and nearly 0.5 m at mid-span.
            const float t = (static_cast<float>(f) + 0.5f) / 6;
            const float sag = 0.5f * std::sin(t * engine::kPi);
            const engine::Vec2 tri[] = {{-0.25f, 0}, {0.25f, 0}, {0, -0.5f}};
            // Six flags over five colours, shifted by one per span: a span ends on colour i and
            // the next starts on i + 1, so the sequence runs on past the post.
            m.Append(engine::kit::Extrude(tri, 0.02f, pal::Of(flags[(i + f) % 5])),
                     At({x + 5 * t, 3.3f - sag, 19.5f}));
        }
    }
    // A fixed seed gives the trees the same heights on every run. Heights are drawn in list order,
    // so inserting a tree changes those after it.
    engine::Random random(3);
    for (Vec3 at : {Vec3{-19, 0, -17}, Vec3{18, 0, -17}, Vec3{-19, 0, 8}, Vec3{19.5f, 0, 15},
                    Vec3{-6, 0, -18}, Vec3{7, 0, 18}}) {
        const float h = random.Range(1.6f, 2.6f);
        m.Append(engine::kit::Cylinder(0.15f, 0.6f, pal::Tint(pal::kTangerine, -0.4f), 8),
                 At(at + Vec3{0, 0.3f, 0}));
        m.Append(engine::kit::Cone(0.8f, h, pal::Of(pal::kLime), 10), At(at + Vec3{0, 0.5f, 0}));
    }
    return m;
}

void BuildLight() {
    content::ArenaLook look;
    look.sky = pal::kSky;
    look.ground = pal::kTangerine;
    look.sunAngles = {50, 30, 0};
    look.fogStart = 45;
    look.fogEnd = 160;
    content::LightTheSky(look);
}

// Suits builders that take nothing but the object; those with sizes or flags are called directly
// in BuildProps. The object is moved only after it has been built.
GameObject& Prop(const std::string& name, Vec3 at, void (*build)(GameObject&)) {
    GameObject& g = engine::World::Current().CreateObject(name);
    build(g);
    g.transform().SetPosition(at);
    return g;
}

void BuildProps() {
    engine::World& world = engine::World::Current();
    namespace props = content::props;

    Solid("Tower", Block(Vec3(kTowerSize), pal::kCobalt), kTower + Vec3{0, kTowerSize / 2, 0},
          Vec3(kTowerSize));
    GameObject& ladder = world.CreateObject("Ladder");
    props::BuildLadder(ladder, kTowerSize);
    // The tower's -z face is at z = -6, so the ladder ends up at -6.11, just in front of it.
    ladder.transform().SetPosition(kTower + Vec3{0, 0, -kTowerSize / 2 - 0.11f});

    const Vec3 ledgeSize{4, kLedgeHeight, 4};
    Solid("Ledge", Block(ledgeSize, pal::kGrape), kLedge + Vec3{0, kLedgeHeight / 2, 0}, ledgeSize);
    GameObject& zone = world.CreateObject("Jetpack Zone");
    // With the size below, the zone covers x 9.5 to 14.5, y 0 to 6 and z -10 to -1. That takes in
    // the ground before the ledge as well as its top, so the jetpack stays on from take-off to
    // landing.
    zone.transform().SetPosition(kLedge + Vec3{0, 3, -1.5f});
    auto& air = zone.AddComponent<engine::BoxCollider>();
    air._isTrigger = true;
    air._size = {5, 6, 9};
    zone.AddComponent<JetpackZone>();
    // A sky pad under the ledge with rings floating up from it shows where to take off.
    engine::MeshData rings = engine::kit::Cylinder(1.3f, 0.06f, pal::Tint(pal::kSky, 0.2f), 24);
    // Offsets are from the zone's centre at y = 3, so the pad lies at y = 0.03 and z = -8, the
    // spot where the bot stops to take off.
    rings.Transform(At({0, -2.97f, -2.5f}));
    // The three rings rise to y = 0.8, 1.9 and 3.0 while narrowing from 1.1 to 0.8 m.
    for (int i = 0; i < 3; ++i)
        rings.Append(engine::kit::Torus(1.1f - 0.15f * static_cast<float>(i), 0.06f,
                                        pal::Tint(pal::kSky, -0.1f), 24, 6),
                     At({0, -2.2f + 1.1f * static_cast<float>(i), -2.5f}));
    auto& ringRenderer = zone.AddComponent<engine::MeshRenderer>();
    ringRenderer._mesh = engine::Mesh::Make(std::move(rings), "Jetpack Rings");
    ringRenderer._materials = {engine::Material::Toon(engine::Color(1), "Arena")};

    GameObject& goo = world.CreateObject("Goo");
    props::BuildKillFloor(goo, {6, 6});
    goo.transform().SetPosition(kGoo);
    GameObject& raft = world.CreateObject("Raft");
    props::BuildMovingPlatform(raft, kRaftTravel, kRaftSeconds);
    raft.transform().SetPosition(kRaftStart);

    for (float z : kStones) Prop("Stone", {-12, 0.3f, z}, props::BuildFadePlatform);

    GameObject& planet = world.CreateObject("Planet");
    props::BuildPlanet(planet, kPlanetRadius);
    planet.transform().SetPosition(kPlanetCentre);
    GameObject& home = Prop("Pad Home", kPadHome, props::BuildTeleporter);
    // As a child of the planet the pad takes a local position: 3.98 above the centre, sunk 2 cm
    // into the top of the sphere.
    GameObject& away = world.CreateObject("Pad Planet", &planet.transform());
    props::BuildTeleporter(away);
    away.transform().SetLocalPosition({0, kPlanetRadius - 0.02f, 0});
    auto* in = home.GetComponent<Game::Teleporter>();
    auto* out = away.GetComponent<Game::Teleporter>();
    // Each pad names the other, so travel works both ways. The planet is then given the same two
    // pads, with the island's as the way in.
    in->_otherTeleporter = out;
    out->_otherTeleporter = in;
    auto* world_ = planet.GetComponent<Game::Planet>();
    world_->_teleporterIn = in;
    world_->_teleporterOut = out;

    // A prize star spinning on a pedestal by the start: the set's landmark for the camera.
    GameObject& prize = world.CreateObject("Prize");
    prize.transform().SetPosition({-5, 0, -17});
    auto& pedestal = prize.AddComponent<engine::MeshRenderer>();
    engine::MeshData stand = engine::kit::Cylinder(0.7f, 1.2f, pal::Of(pal::kCobalt), 16);
    stand.Transform(At({0, 0.6f, 0}));
    pedestal._mesh = engine::Mesh::Make(std::move(stand), "Pedestal");
    pedestal._materials = {engine::Material::Toon(engine::Color(1), "Arena")};
    // The star is an object of its own so that the rotation turns it and leaves the pedestal
    // still.
    GameObject& star = world.CreateObject("Star", &prize.transform());
    star.transform().SetLocalPosition({0, 2.2f, 0});
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between radius 0.9 and 0.4, making five points.
        // The added quarter turn puts the first corner at (0, 0.9), so one point faces straight
        // up.
        const float a = engine::kPi * 2 * static_cast<float>(i) / 10 + engine::kPi / 2;
        const float r = i % 2 ? 0.4f : 0.9f;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto& starRenderer = star.AddComponent<engine::MeshRenderer>();
    starRenderer._mesh =
        engine::Mesh::Make(engine::kit::Extrude(points, 0.25f, pal::Of(pal::kSunflower)), "Star");
    starRenderer._materials = {engine::Material::Toon(engine::Color(1), "Arena")};
    star.AddComponent<Gun_rotation>().RotateSpeed = 60;

    GameObject& road = world.CreateObject("Road");
    props::BuildRoad(road, 3, 6, true);
    road.transform().SetPosition(kRoad);

    // Both tiles get the same name and differ only in the breaking flag and position, which is why
    // the bot finds its tile by where it stands.
    for (auto [at, breaks] : {std::pair{kGlassSolid, false}, std::pair{kGlassBreaks, true}}) {
        GameObject& tile = world.CreateObject("Glass");
        props::BuildGlassTile(tile, breaks);
        tile.transform().SetPosition(at);
    }
}

void BuildSet() {
    BuildLight();
    GameObject& island = Solid("Island", IslandMesh(), {0, 0, 0}, {kIsland.x, 0.5f, kIsland.y});
    // The object sits at the origin while its tiles are drawn below it. Lowering the collider by
    // 0.25 puts its top at y = 0, level with the felt; without this the player would stand 0.25 m
    // above it.
    island.GetComponent<engine::BoxCollider>()->_center = {0, -0.25f, 0};
    GameObject& dressing = engine::World::Current().CreateObject("Dressing");
    auto& r = dressing.AddComponent<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(Dressing(), "Dressing");
    r._materials = {engine::Material::Toon(engine::Color(1), "Arena")};
    GameObject& sea = Solid(
        "Sea", engine::kit::BevelledBox({400, 1, 400}, 0.2f, pal::Tint(pal::kCobalt, 0.15f), 1),
        {0, kBelow - 0.5f, 0}, {400, 1, 400});
    sea.GetComponent<engine::MeshRenderer>()->_castShadows = false;
    BuildProps();
}

// Without a skin chosen in the shop, the player wears the first contestant skin.
void DressPlayer(Game::Player& player) {
    // A chosen skin takes precedence and nothing is loaded here. Otherwise the list of contestant
    // skins must not be empty, as its first entry is read unchecked.
    if (Game::FactoryCharacter::GetSkinCurrent()) return;
    static Game::CharacterSkinConfig s_first;
    s_first._model = content::SkinModelPath(content::ContestantSkins().front().name);
    if (Game::Character* c = player.character())
        if (auto* renderer = c->rendererComp()) renderer->LoadSkin(s_first);
}

void BuildArena(engine::Scene&) {
    BuildSet();
    engine::World::Current().CreateObject("Host").AddComponent<PropArenaHost>();
    const engine::Template* t = engine::Assets::Current().LoadTemplate(content::kPlayerTemplate);
    GameObject& player = engine::Instantiate(*t);
    // The character's own transform is moved, because that is the one the host and the bot read
    // positions from.
    player.GetComponentInChildren<Game::Character>()->transform().SetPosition(kSpawn);
    DressPlayer(*player.GetComponent<Game::Player>());
}

}  // namespace

void RegisterPropArena(engine::Engine& engine) { engine.scenes().Register(kPropArena, BuildArena); }

namespace {

// Climbs the tower's ladder, flies the jetpack onto the ledge, rides the raft over the goo,
// crosses the fading stones, goes to the planet and back, and walks onto the glass that breaks
// to fall to its death and be revived; it checks each leg by the state it reads and acts only
// through touches.
class PropArenaBot final : public Bot {
public:
    using Bot::Bot;

    Outcome Verdict() const override { return m_verdict; }

protected:
    // Runs one step of the current leg. Legs hold no loops that wait: they set the stick, test a
    // condition and return, and call Next once the condition is met.
    void Act(engine::Engine&) override {
        Game::Player* player = Game::Player::Instance();
        Game::Character* c = player ? player->character() : nullptr;
        if (!c || m_verdict != Outcome::None) return;
        const double now = engine::Time::timeAsDouble();
        const Vec3 at = c->transform().position();
        // The clock starts at the first step that finds a character, so time spent loading isn't
        // charged to the first leg.
        if (m_phaseStart < 0) Begin(now, at);
        const double in = now - m_phaseStart;
        Game::CharacterKC& kc = *c->controller();
        m_peak = std::max(m_peak, at.y);
        // Guards each leg against waiting forever for a state that doesn't come. The time counts
        // from the last Begin, not from the start of the run.
        if (in > 25)
            return Fail(fmt::format("stuck in leg {} at ({:.1f}, {:.1f}, {:.1f})",
                                    static_cast<int>(m_phase), at.x, at.y, at.z));
        switch (m_phase) {
            case Phase::Settle:
                if (in > 1) Next(now, at);
                break;
            case Phase::Look:
                if (in < 0.5) hands().Look({-10, 0});
                if (in > 0.8) Next(now, at);
                break;
            case Phase::ToLadder:
                if (Route(at, {{-5, 0, -12}, {-12, 0, -9}})) Next(now, at);
                break;
            case Phase::Climb:
                // The target is z = -3, inside the tower and past its front face at -6. The stick
                // therefore keeps pushing into the ladder, and then carries the player onto the
                // roof at the top.
                hands().SteerTo(at, kTower + Vec3{0, 0, 1});
                if (kc.stateCurrent() == Game::CharacterKC::State::Climbing) m_climbed = true;
                // The default state also holds before the ladder is reached, so having climbed and
                // being above 3.8 m are both required.
                if (m_climbed && kc.stateCurrent() == Game::CharacterKC::State::Default &&
                    at.y > kTowerSize - 0.2f) {
                    Check(true, "climbed the ladder to {:.1f} m", at.y);
                    Next(now, at);
                }
                break;
            case Phase::OffTower:
                // The first point lies beyond the tower's far face, so heading for it walks the
                // player off the roof. Route ignores height, which lets the same points serve up
                // there and on the ground.
                if (Route(at, {{-12, 0, 1}, {-4, 0, 0}, {0, 0, -9}, {12, 0, -8}})) {
                    Check(at.y < 0.5f, "down from the tower");
                    Next(now, at);
                }
                break;
            case Phase::Fly:
                if (!c->boosterJetpackEnabled()) {
                    hands().Stick({0, 0});
                    break;
                }
                // Tried again on each step until the button is found and the press is accepted,
                // then left alone so that it isn't pressed twice.
                if (!m_held) m_held = Hold("Action", 2.2);
                hands().SteerTo(at, kLedge);
                // The player is on the ground at take-off too. Waiting until 3 s into the leg,
                // longer than the 2.2 s press, keeps that from passing as a landing.
                if (m_held && in > 3 && c->motor()->groundingStatus().isStableOnGround) {
                    Check(at.y > kLedgeHeight - 0.2f,
                          "flew the jetpack up onto the ledge, {:.1f} m", at.y);
                    Next(now, at);
                }
                break;
            case Phase::OffLedge:
                // The last point is at x = 0, well outside the zone's edge at 9.5, so the jetpack
                // should be off by the time it is checked.
                if (Route(at, {{12, 0, 1}, {6, 0, -8}, {0, 0, -7}})) {
                    Check(!c->boosterJetpackEnabled(), "left the jetpack zone");
                    Next(now, at);
                }
                break;
            case Phase::Board: {
                const float raft = RaftZ();
                // The raft counts as home while its z is below -2.2. The bot stands still until
                // then, and once it has set off it keeps going even if the raft starts to leave.
                const bool home = raft < kRaftStart.z + 0.3f;
                if (!m_boarding && home) m_boarding = true;
                if (m_boarding && hands().SteerTo(at, {0, 0, kRaftStart.z}, 0.4f)) {
                    m_rideFrom = at.z;
                    Next(now, at);
                } else if (!m_boarding) {
                    hands().Stick({0, 0});
                }
                break;
            }
            case Phase::Ride:
                hands().Stick({0, 0});
                // The far end is at z = 6.5, so this fires from 6.1 on. With the stick released,
                // the distance covered is the raft's doing alone.
                if (RaftZ() > kRaftStart.z + kRaftTravel.z - 0.4f) {
                    Check(at.z - m_rideFrom > 6, "rode the raft {:.1f} m over the goo",
                          at.z - m_rideFrom);
                    Next(now, at);
                }
                break;
            case Phase::ToStones:
                if (Route(at, {{0, 0, 10}, {-6, 0, 10}, {-8, 0, 0}, {-12, 0, 0}})) {
                    // The counter is static and may already be above zero, so the crossing is
                    // judged by how far it grows from here. One more trigger is enough to pass.
                    m_fadesBefore = Game::PlatformFade::s_triggerIndex;
                    Next(now, at);
                }
                break;
            case Phase::Stones:
                if (Route(at, {{-12, 0, 11.5f}})) {
                    Check(Game::PlatformFade::s_triggerIndex > m_fadesBefore,
                          "crossed {} fading stones",
                          Game::PlatformFade::s_triggerIndex - m_fadesBefore);
                    Next(now, at);
                }
                break;
            case Phase::ToPlanet:
                // Steering stops at the moment of arrival; otherwise the bot would go on pushing
                // towards the island's pad from the planet.
                if (!m_arrived) hands().SteerTo(at, kPadHome, 0);
                if (!m_arrived && glm::distance(at, kPlanetCentre) < kPlanetRadius + 2.5f) {
                    hands().Stick({0, 0});
                    m_arrived = true;
                    m_arrivedAt = now;
                }
                // Half a second is left for the new gravity to settle. A dot product above 0.98
                // means that it points within about 11 degrees of the planet's centre.
                if (m_arrived && now - m_arrivedAt > 0.5) {
                    const Vec3 towardCentre = glm::normalize(kPlanetCentre - at);
                    Check(glm::dot(glm::normalize(kc.gravity()), towardCentre) > 0.98f,
                          "sent to the planet, pulled to its centre at {:.1f}",
                          glm::length(kc.gravity()));
                    Next(now, at);
                }
                break;
            case Phase::StepOff:
                // Walks off the arrival pad for 0.45 s and then stands, so that the next leg can
                // enter the pad again from outside.
                hands().Stick(in < 0.45 ? engine::Vec2(0, 1) : engine::Vec2(0, 0));
                if (in > 1.2) Next(now, at);
                break;
            case Phase::StepBack:
                hands().Stick(in < 1.5 ? engine::Vec2(0, -1) : engine::Vec2(0, 0));
                if (glm::distance(at, kPadHome) < 1.5f) {
                    hands().Stick({0, 0});
                    Check(glm::distance(kc.gravity(), Vec3(0, -30, 0)) < 1e-3f,
                          "back from the planet with the island's gravity");
                    Next(now, at);
                } else if (in > 2.5) {
                    Begin(now, at);  // missed the pad: walk off and back again
                    // Next can only move forward, so the step back to the earlier leg is set by
                    // hand, after Begin has restarted the clock.
                    m_phase = Phase::StepOff;
                }
                break;
            case Phase::ToGlass:
                // The result is ignored because this leg ends with a death, not an arrival. The
                // glass is at x = 23, past the island's edge at 22, and the last point lies 3 m
                // further on so that the bot doesn't stop short of it.
                if (Route(at, {{-12, 0, 11},
                               {14, 0, 11},
                               {20, 0, kGlassBreaks.z},
                               {kGlassBreaks.x + 3, 0, kGlassBreaks.z}})) {
                }
                if (c->isDead()) {
                    hands().Stick({0, 0});
                    auto* glass = Glass(kGlassBreaks);
                    Check(glass && glass->current() && glass->current()->isBroken,
                          "the glass broke under it");
                    Check(at.y < -9, "died falling, {:.1f} m below the island", -at.y);
                    Next(now, at);
                }
                break;
            case Phase::Revive:
                if (!c->isDead()) {
                    Check(glm::distance(at, kSpawn) < 0.5f, "revived at the start");
                    // A failed Check doesn't end the run, so the outcome is settled only here,
                    // from the flag that any of them may have set. The 5 s limit leaves ample room
                    // for the 2 s revival delay.
                    m_verdict = m_failed ? Outcome::Lose : Outcome::Win;
                } else if (in > 5) {
                    Fail("never revived");
                }
                break;
        }
    }

private:
    // The order here is the order of play, since Next adds one to the value. A new leg belongs
    // where it should run, and Revive must stay last because it ends with a verdict.
    enum class Phase {
        Settle,
        Look,
        ToLadder,
        Climb,
        OffTower,
        Fly,
        OffLedge,
        Board,
        Ride,
        ToStones,
        Stones,
        ToPlanet,
        StepOff,
        StepBack,
        ToGlass,
        Revive
    };
    // Resetting the waypoint matters as much as the clock: a leg that kept the old index would
    // skip the first points of its own route.
    void Begin(double now, Vec3 at) {
        m_phaseStart = now;
        m_from = at;
        m_waypoint = 0;
    }
    void Next(double now, Vec3 at) {
        m_phase = static_cast<Phase>(static_cast<int>(m_phase) + 1);
        Begin(now, at);
    }
    // Steers through the points in turn, without letting go of the stick between them; true
    // (and the stick let go) once at the last.
    bool Route(Vec3 at, std::initializer_list<Vec3> points) {
        // Called with the same points on each step of a leg, while m_waypoint remembers how far it
        // has got. A point counts as reached within 0.6 m, measured on the ground plane only.
        const std::vector<Vec3> list(points);
        auto flat = [](Vec3 v) { return glm::length(engine::Vec2(v.x, v.z)); };
        while (m_waypoint < list.size() && flat(list[m_waypoint] - at) <= 0.6f) ++m_waypoint;
        if (m_waypoint >= list.size()) {
            hands().Stick({0, 0});
            return true;
        }
        hands().SteerTo(at, list[m_waypoint], 0);
        return false;
    }
    // A long press on a named button: a swipe that stays where it began.
    bool Hold(const char* name, double seconds) {
        // The first object of that name is pressed at the middle of its rectangle, found by
        // averaging two corners. False means that nothing was pressed, and the caller may try
        // again.
        for (auto* rect : engine::World::Current().FindObjectsOfType<engine::RectTransform>())
            if (rect->gameObject().name() == name) {
                const auto corners = rect->CanvasCorners();
                const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
                return hands().Swipe(centre, centre, seconds);
            }
        return false;
    }
    static float RaftZ() {
        // Takes the first moving platform found, so the arena must hold just one. Without any, the
        // answer 0 is neither the home end nor the far end, and the raft legs wait until their
        // time runs out.
        for (auto* raft : engine::FindObjectsOfType<Game::PlatformMove>())
            return raft->transform().position().z;
        return 0;
    }
    static Game::PlatformGlass* Glass(Vec3 near) {
        // The two tiles are 4 m apart, so a 0.5 m radius can match only one of them. Null if there
        // is none, which the caller tests.
        for (auto* glass : engine::FindObjectsOfType<Game::PlatformGlass>())
            if (glm::distance(glass->transform().position(), near) < 0.5f) return glass;
        return nullptr;
    }
    template <class... A>
    void Check(bool ok, fmt::format_string<A...> what, A&&... args) {
        const std::string line = fmt::format(what, std::forward<A>(args)...);
        if (ok) {
            engine::log::Info("prop arena bot: {}", line);
        } else {
            engine::log::Error("prop arena bot: failed: {}", line);
            // Remembered but not acted on, so the later legs still run and report. Fail is the one
            // that stops everything.
            m_failed = true;
        }
    }
    void Fail(const std::string& why) {
        engine::log::Error("prop arena bot: failed: {}", why);
        // Touches are let go because Act returns early once there is a verdict, and nothing after
        // this would release them.
        hands().ReleaseAll();
        m_failed = true;
        m_verdict = Outcome::Lose;
    }

    Phase m_phase = Phase::Settle;
    // Negative until the first Begin.
    double m_phaseStart = -1;
    Vec3 m_from{0};
    size_t m_waypoint = 0;
    float m_peak = 0, m_rideFrom = 0;
    int m_fadesBefore = 0;
    double m_arrivedAt = 0;
    // Each flag belongs to a single leg that is played once, so none of them is reset. A leg that
    // could repeat would have to clear its own.
    bool m_climbed = false, m_held = false, m_boarding = false, m_arrived = false;
    bool m_failed = false;
    Outcome m_verdict = Outcome::None;
};

}  // namespace

// The two unnamed arguments are ignored, as the route and its timings are fixed.
std::unique_ptr<Bot> MakePropArenaBot(engine::Engine& engine, uint64_t, bool) {
    return std::make_unique<PropArenaBot>(engine);
}

}  // namespace play
