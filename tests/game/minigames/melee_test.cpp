// The melee rules on a bare floor with the real contestants, weapons and effects: the pick-up
// points and their swap, arming, who a strike hits and for how much, the push, the red flash, the
// end of the fight when the player dies, and dead fighters, who neither strike nor take weapons.
// The fighters' own cones are held still (canAttack off) so that each test swings when it means
// to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/game_session.h"
#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/melee/melee_weapons.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "framework/bus/static_bus.h"
#include "game/characters/ai.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_ai.h"
#include "game/minigames/melee/light_off_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/minigames/melee/melee_events.h"
#include "tests/engine/device/temp_folder.h"

namespace Game {
namespace {

using engine::Vec3;
namespace melee = content::melee;

// Both names exist only for these tests. Open registers each of them with BuildArena for the
// matching player type, and a test picks one by name.
constexpr const char* kLightOffArena = "MeleeArena_LightOff";
constexpr const char* kKrakenArena = "MeleeArena_Kraken";

// A floor, the player at the origin facing +z and nothing else; the tests bring the rest.
template <class TPlayer>
void BuildArena(engine::Scene&) {
    // A box one unit high centred at -0.5 has its top at y = 0, the height at which the fighters
    // and pick-up points are placed. It reaches 30 units each way, so points at 20 still have
    // floor beneath them.
    engine::Build("Floor").At(Vec3(0, -0.5f, 0)).Add<engine::BoxCollider>()._size = Vec3(60, 1, 60);
    const engine::Template* t = engine::Assets::Current().LoadTemplate("Characters/Player");
    engine::GameObject& root = engine::Instantiate(*t, Vec3(0), engine::kIdentity);
    Character& character = *root.GetComponent<Player>()->character();
    // The same tag that SpawnFighter gives the computer fighters, so the player and its opponents
    // look alike to a pick-up point.
    character.gameObject().SetTag(LightOff_WeaponSpawn::kFighterTag);
    auto& fighter = character.gameObject().AddComponent<TPlayer>();
    CameraManager* cameras = root.GetComponent<Player>()->cameraManager();
    // The test is made at compile time because only the light-off branch names this field; an
    // ordinary if would have to compile for the Kraken player as well.
    if constexpr (std::is_same_v<TPlayer, LightOff_Player>) fighter.cameraManager = cameras;
    melee::EquipPlayer(fighter, &cameras->_camera->gameObject(), 0);
}

class MeleeTest : public ::testing::Test {
protected:
    // Must come first in every test, since session and player are null until it has run. It
    // returns void because ASSERT_NE needs that. The virtual clock and the fixed seed make the
    // timings and random draws repeat from run to run.
    void Open(const char* arena) {
        app::LaunchOptions options;
        options.window = false;
        options.virtualClock = true;
        options.seed = 11;
        options.dataDir = folder.path().string();
        session = std::make_unique<app::GameSession>(options);
        engine::Time::SetTargetFrameRate(60);
        eng().scenes().Register(kLightOffArena, BuildArena<LightOff_Player>);
        eng().scenes().Register(kKrakenArena, BuildArena<Kraken_Player>);
        eng().scenes().LoadSceneAsync(arena);
        // The load is asynchronous, so up to ten frames are allowed and the loop stops as soon as
        // a player appears. The half second afterwards lets the scene settle before a test begins.
        for (int i = 0; i < 10 && !Scene<Player>(); ++i) eng().Frame();
        player = Scene<Player>();
        ASSERT_NE(player, nullptr);
        Run(0.5);
    }

    engine::Engine& eng() { return session->engine(); }
    // The one of a kind in the scene (Instance() would make one).
    template <class T>
    T* Scene() {
        auto found = eng().world().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    double Now() const { return engine::Time::timeAsDouble(); }
    // Time advances by whole frames, so a run may overshoot by up to one frame, about 0.017 s at
    // 60 frames a second. Checks on times have to leave room for that.
    void Run(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) eng().Frame();
    }
    Character& playerCharacter() { return *player->character(); }
    template <class TPlayer>
    TPlayer& playerFighter() {
        return *playerCharacter().gameObject().GetComponent<TPlayer>();
    }

    // A computer fighter at `at`, facing `yaw` degrees, dressed and with its combat component.
    template <class TAI>
    TAI& SpawnFighter(Vec3 at, float yaw = 180) {
        engine::GameObject& npc = engine::Instantiate(
            *eng().assets().LoadTemplate(content::kNpcTemplate), Vec3(0), engine::kIdentity);
        AI& ai = *npc.GetComponent<AI>();
        Character& c = ai.character();
        // The object is instantiated at the origin, and it is Revive that puts the fighter at its
        // place and heading.
        c.Revive(at, engine::Euler(Vec3(0, yaw, 0)));
        ai.Chase(&c.transform());  // holds it where it stands
        c.gameObject().SetTag(LightOff_WeaponSpawn::kFighterTag);
        // The first look is taken for every fighter, so that the choice of skin uses up no random
        // draw and cannot differ between runs.
        c.rendererComp()->LoadSkin(*content::ContestantLooks().front());
        auto& fighter = c.gameObject().AddComponent<TAI>();
        // Sets up the combat component but leaves the hand empty. A weapon comes later, from Arm
        // or from a pick-up point.
        melee::ArmFighter(fighter);
        return fighter;
    }
    // Gives the weapon straight from the table, without a pick-up point. The id doubles as the
    // table index, so it has to be a real one and never the -1 that asks a point for a random
    // draw. The cone is switched off after the weapon is taken, so that arming cannot leave it on.
    static void Arm(MeleeAI& ai, int id) {
        const melee::WeaponStats& w = melee::WeaponTable()[static_cast<size_t>(id)];
        ai.TakeWeapon(id, w.type, w.damage, w.radius, w.angle, w.speed);
        ai.fov->canAttack = false;
    }
    static void Arm(LightOff_Player& p, int id) {
        const melee::WeaponStats& w = melee::WeaponTable()[static_cast<size_t>(id)];
        p.SetAnimator(nullptr, id, w.type, w.damage, w.radius, w.angle, w.speed, {});
        p.fov->canAttack = false;
    }
    static engine::Animator* AnimatorOf(MeleeFighter& f) {
        return f.character()->animator()->animator();
    }
    // Counts the star effects present now, including any left by earlier blows, so a test compares
    // the counts from before and after a strike.
    int HitEffects() {
        int n = 0;
        for (engine::ParticleSystem* p : eng().world().FindObjectsOfType<engine::ParticleSystem>())
            if (p->gameObject().name() == "Stars") ++n;
        return n;
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<app::GameSession> session;
    Player* player = nullptr;
};

// Gives the index of the one model that shows, -1 when none does and -2 when several do. With
// models 1 and 3 active the value goes -1, 1, -2, and a further active model leaves it at -2, so a
// crowd never passes for a single weapon.
int ShownFloorModel(const LightOff_WeaponSpawn& spawn) {
    int shown = -1;
    for (size_t i = 0; i < spawn.weapon.size(); ++i)
        if (spawn.weapon[i]->gameObject().activeSelf()) shown = shown == -1 ? int(i) : -2;
    return shown;
}

TEST_F(MeleeTest, APickupPointShowsItsWeaponOrOneDrawnAtRandom) {
    Open(kLightOffArena);
    auto& fixed = melee::BuildWeaponSpawn(Vec3(10, 0, 10), 2);
    std::vector<LightOff_WeaponSpawn*> drawn;
    // An id of -1 asks the point to draw its own weapon. After the next frame the id holds the
    // kind drawn, which is why it is checked to be 0 or more before it is used as an index.
    for (int i = 0; i < 12; ++i) drawn.push_back(&melee::BuildWeaponSpawn(Vec3(-10, 0, i), -1));
    eng().Frame();
    EXPECT_EQ(ShownFloorModel(fixed), 2);
    EXPECT_EQ(fixed.curWeapon.Get(), fixed.weapon[2].Get());
    std::vector<bool> seen(melee::kWeaponKinds, false);
    for (LightOff_WeaponSpawn* s : drawn) {
        ASSERT_GE(s->id, 0);
        EXPECT_EQ(ShownFloorModel(*s), s->id) << "one model shows, the one drawn";
        seen[static_cast<size_t>(s->id)] = true;
    }
    // A loose bound on purpose: it fails if the points all draw alike, without asking that every
    // kind turn up in twelve draws.
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 2) << "twelve draws of four kinds";
}

TEST_F(MeleeTest, AnEmptyHandedTakerEmptiesThePointAndAnArmedOneLeavesItsWeapon) {
    Open(kLightOffArena);
    auto& first = SpawnFighter<LightOff_AI>(Vec3(5, 0, 5));
    auto& second = SpawnFighter<LightOff_AI>(Vec3(-5, 0, 5));
    // The points lie far from both fighters, so nobody walks onto them and only the direct calls
    // below can take a weapon.
    auto& a = melee::BuildWeaponSpawn(Vec3(20, 0, 0), 0);
    auto& b = melee::BuildWeaponSpawn(Vec3(-20, 0, 0), 3);
    eng().Frame();

    a.HandlePlayerInteraction(first.transform());
    EXPECT_EQ(first.weaponId, 0);
    EXPECT_FALSE(a.gameObject().activeSelf()) << "an empty-handed taker empties the point";

    // The taker holds weapon 0 and the point offers 3, so the two change places: the fighter ends
    // with 3 and the point with 0. It stays active because it has something to offer again, which
    // the second fighter then takes.
    b.HandlePlayerInteraction(first.transform());
    EXPECT_EQ(first.weaponId, 3);
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_EQ(b.id, 0) << "the sword it held lies there now";
    EXPECT_EQ(ShownFloorModel(b), 0);

    b.HandlePlayerInteraction(second.transform());
    EXPECT_EQ(second.weaponId, 0) << "the next taker gets the dropped sword";
    EXPECT_FALSE(b.gameObject().activeSelf());

    // An object that is no fighter takes nothing.
    auto& c = melee::BuildWeaponSpawn(Vec3(0, 0, 20), 1);
    // The frame lets the new point wake before it is used, as with the points above.
    eng().Frame();
    engine::GameObject& stranger = eng().world().CreateObject("Stranger");
    c.HandlePlayerInteraction(stranger.transform());
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_EQ(c.id, 1);
}

TEST_F(MeleeTest, WalkingOntoAPointTakesTheWeapon) {
    Open(kLightOffArena);
    auto& spawn = melee::BuildWeaponSpawn(Vec3(0, 0, 3), 2);
    eng().Frame();
    // Sets the player down on the point instead of calling the interaction, so this test covers
    // the contact that the others skip.
    playerCharacter().SetPositionAndRotation(Vec3(0, 0, 3), engine::kIdentity);
    Run(0.3);
    auto& fighter = playerFighter<LightOff_Player>();
    EXPECT_EQ(fighter.weaponId, 2);
    EXPECT_EQ(fighter.heldType, Weapon::Stab);
    EXPECT_FALSE(spawn.gameObject().activeSelf());
    ASSERT_TRUE(fighter.weapon);
    EXPECT_TRUE(fighter.weapon->weapon[2]->activeSelf()) << "the spear shows in the hand";
    EXPECT_FALSE(fighter.weapon->weapon[0]->activeSelf());
    // The reach of the cone must come from the weapon just taken, or the spear would strike at the
    // range of whatever was set before.
    EXPECT_FLOAT_EQ(fighter.fov->radius, melee::WeaponTable()[2].radius);
}

TEST_F(MeleeTest, ArmingSetsTheSwingLayerAndTheDamage) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    auto& ai = SpawnFighter<LightOff_AI>(Vec3(6, 0, 6));
    Run(0.5);  // the skins arrive
    ASSERT_NE(AnimatorOf(fighter), nullptr);
    ASSERT_NE(AnimatorOf(ai), nullptr);
    struct Case {
        int id;
        float playerLayer;
    };
    // Weapon 1, the staff, is the one case where the player and an AI differ: the player's combat
    // layer goes to 0 while the AI's stays at 1. Running it between the others also shows that the
    // weight is set back to 1 by the next weapon.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
        Arm(fighter, c.id);
        Arm(ai, c.id);
        // The animator's parameter carries the weapon's type, not its id, and as a float, hence
        // the cast.
        const auto type = static_cast<float>(melee::WeaponTable()[static_cast<size_t>(c.id)].type);
        EXPECT_FLOAT_EQ(AnimatorOf(fighter)->GetLayerWeight(CharacterAnimator::kCombatLayer),
                        c.playerLayer)
            << "weapon " << c.id;
        EXPECT_FLOAT_EQ(AnimatorOf(ai)->GetLayerWeight(CharacterAnimator::kCombatLayer), 1)
            << "weapon " << c.id;
        EXPECT_FLOAT_EQ(AnimatorOf(fighter)->GetFloat("Weapon"), type) << "weapon " << c.id;
        EXPECT_FLOAT_EQ(AnimatorOf(ai)->GetFloat("Weapon"), type) << "weapon " << c.id;
        EXPECT_EQ(ai.dmg, 1) << "a weapon never changes an AI's strike";
    }
    // The sword does 3: 4 with the booster's 1.5 (4.5 cut down), 3 without.
    ASSERT_EQ(melee::WeaponTable()[0].damage, 3);
    Arm(fighter, 0);
    EXPECT_EQ(fighter.dmg, 3);
    // The multiplier is set before the weapon is armed again, so the check reads the damage that
    // arming works out: 3 * 1.5 = 4.5, kept as the whole number 4.
    fighter.damageMulti = 1.5f;
    Arm(fighter, 0);
    EXPECT_EQ(fighter.dmg, 4);
}

TEST_F(MeleeTest, AnAiStrikeHitsEveryFighterInItsConeForOneAndPushesAwayFromThePlayer) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    // The striker at (0, 0, 2) faces the player at the origin; another AI stands beside the
    // player, and a third far off.
    auto& striker = SpawnFighter<LightOff_AI>(Vec3(0, 0, 2), 180);
    // About 1.56 units from the striker and some 50 degrees off its line of sight, so it takes the
    // staff's all-round cone to be sure of reaching it. The third fighter is 10 units away, beyond
    // reach.
    auto& near = SpawnFighter<LightOff_AI>(Vec3(1.2f, 0, 1), 0);
    auto& far = SpawnFighter<LightOff_AI>(Vec3(0, 0, 12), 0);
    Arm(striker, 1);  // the staff sees all round
    Run(0.2);
    engine::CharacterMotor& motor = *near.character()->motor();
    // Read before the strike, since the push is measured as the change in the motor's position
    // over the 0.2 s that follow.
    const Vec3 nearBefore = motor.transientPosition();
    striker.DealDamage();
    Run(0.2);
    EXPECT_EQ(fighter.curHp, fighter.hp - 1);
    EXPECT_EQ(near.curHp, LightOff_AI::kHp - 1);
    EXPECT_EQ(far.curHp, LightOff_AI::kHp);
    EXPECT_EQ(striker.curHp, LightOff_AI::kHp) << "not itself";
    // Pushed a metre straight away from the player, not from the striker.
    const Vec3 away = glm::normalize(Vec3(1.2f, 0, 1));
    // With the player at the origin, away from it is the fighter's own position made unit length,
    // about (0.77, 0, 0.64). A push away from the striker would run along (1.2, 0, -1) instead,
    // and its dot product with this direction would be only about 0.18, so the check below tells
    // the two apart.
    const Vec3 moved = motor.transientPosition() - nearBefore;
    EXPECT_NEAR(glm::dot(moved, away), 1, 0.1f) << moved.x << " " << moved.z;
    EXPECT_TRUE(near.healthbar->gameObject().activeSelf()) << "the bar shows once hit";
}

TEST_F(MeleeTest, APlayerStrikeHitsOnlyAisForItsDamageWithOneEffectEach) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    // Both targets stand about 27 degrees off the line ahead, well inside the 75 degrees that the
    // sword covers on each side. The third fighter is at the same depth directly behind, so only
    // the angle can spare it.
    auto& left = SpawnFighter<LightOff_AI>(Vec3(-0.8f, 0, 1.6f));
    auto& right = SpawnFighter<LightOff_AI>(Vec3(0.8f, 0, 1.6f));
    auto& behind = SpawnFighter<LightOff_AI>(Vec3(0, 0, -1.6f));
    Arm(fighter, 0);  // the sword: 3 a blow, 150 degrees ahead
    Run(0.2);
    // Counted just before the blow, so that the difference shows the effects of this strike alone:
    // one for each fighter hit.
    const int effects = HitEffects();
    fighter.DealDamage();
    EXPECT_EQ(left.curHp, LightOff_AI::kHp - fighter.dmg);
    EXPECT_EQ(right.curHp, LightOff_AI::kHp - fighter.dmg);
    EXPECT_EQ(behind.curHp, LightOff_AI::kHp) << "out of the cone";
    EXPECT_EQ(HitEffects() - effects, 2);
    EXPECT_EQ(fighter.curHp, fighter.hp);

    // The blow that takes an AI to 0 or below kills it.
    fighter.DealDamage();
    // The short run gives the death time to reach the character's layer and the health bar, both
    // checked below.
    Run(0.1);
    EXPECT_TRUE(left.character()->isDead());
    EXPECT_EQ(left.character()->gameObject().layer(), Character::kLayerDead);
    EXPECT_FALSE(left.healthbar->gameObject().activeSelf());
}

TEST_F(MeleeTest, ADeadFighterNeitherStrikesNorTakesAWeapon) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    auto& dead = SpawnFighter<LightOff_AI>(Vec3(0, 0, 2), 180);
    // Within reach of the staff, about 1 unit from the fighter that dies, and also inside the
    // player's reach. It serves as the target in both halves of the test.
    auto& victim = SpawnFighter<LightOff_AI>(Vec3(0.9f, 0, 1.5f), 0);
    Arm(dead, 1);
    Run(0.2);
    dead.character()->Kill();
    Run(0.1);
    EXPECT_FALSE(dead.fov->canAttack) << "its cone starts no more swings";
    // The cone is made to look again by hand, so that the strike below cannot fail merely because
    // nothing had looked since the death.
    dead.fov->FieldOfViewCheck();
    dead.DealDamage();  // a swing that was on its way when it fell
    EXPECT_EQ(fighter.curHp, fighter.hp);
    EXPECT_EQ(victim.curHp, LightOff_AI::kHp);

    auto& spawn = melee::BuildWeaponSpawn(Vec3(20, 0, 20), 0);
    eng().Frame();
    spawn.HandlePlayerInteraction(dead.transform());
    EXPECT_EQ(dead.weaponId, 1) << "it keeps the staff it fell with";
    EXPECT_TRUE(spawn.gameObject().activeSelf());
    EXPECT_EQ(spawn.id, 0);

    // The player too, once dead.
    Arm(fighter, 1);
    // The player was given the staff while alive, and the point still offers weapon 0. A swap made
    // after death would therefore show as weaponId 0 and leave the staff on the floor.
    playerCharacter().Kill();
    Run(0.1);
    fighter.DealDamage();
    EXPECT_EQ(victim.curHp, LightOff_AI::kHp);
    spawn.HandlePlayerInteraction(playerCharacter().transform());
    EXPECT_EQ(fighter.weaponId, 1);
    EXPECT_TRUE(spawn.gameObject().activeSelf());
}

TEST_F(MeleeTest, TheRedFlashRestartsAtEachHit) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    ASSERT_TRUE(fighter._volume);
    engine::PostEffect& flash = *fighter._volume;
    EXPECT_FLOAT_EQ(flash._weight, 0);
    fighter.TakeDamage(1);
    EXPECT_FLOAT_EQ(flash._weight, 1);
    Run(0.2);
    EXPECT_FLOAT_EQ(flash._weight, 1) << "held a quarter of a second";
    Run(0.8);
    EXPECT_LT(flash._weight, 1);
    // The flash holds for 0.25 s and is gone 2 s later. One second after the hit, a straight fade
    // would stand at 1 - 0.75 / 2 = 0.625; the checks ask only for a value between a half and
    // full.
    EXPECT_GT(flash._weight, 0.5f);
    fighter.TakeDamage(1);
    const double second = Now();
    EXPECT_FLOAT_EQ(flash._weight, 1) << "back to full";
    while (fighter.hitFlashRunning() && Now() < second + 5) eng().Frame();
    // The time counts from the second hit, so an old fade still running to its own end would
    // finish about a second too early. The tolerance is two frames, and the loop above gives up
    // after 5 s if the flash never ends.
    EXPECT_NEAR(Now() - second, 2.25, 2.0 / 60);
    EXPECT_FLOAT_EQ(flash._weight, 0);
}

TEST_F(MeleeTest, ThePlayersLastHitKillsItAndEveryAiThenStops) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    auto& hunter = SpawnFighter<LightOff_AI>(Vec3(0, 0, 8));
    // Construct's first argument settles the role: 0 makes a fighter that hunts the player and 1
    // makes one that does not, as isTarget shows below.
    hunter.Construct(0);
    auto& roamer = SpawnFighter<LightOff_AI>(Vec3(4, 0, 8));
    roamer.Construct(1);
    Run(0.5);
    Arm(hunter, 0);
    Arm(roamer, 2);
    EXPECT_TRUE(hunter.isTarget());
    EXPECT_FALSE(roamer.isTarget());
    // The hunter starts 8 units away, so a distance under 7.5 after three seconds shows that it
    // left the spot where SpawnFighter held it. Its cone is off, so the player still has full
    // health for the blows that follow.
    Run(3);
    EXPECT_LT(
        glm::distance(hunter.transform().position(), playerCharacter().transform().position()),
        7.5f)
        << "a Target fighter hunts the player once armed";

    // Takes the player down to its last hit point, to show that it is the final blow and not an
    // earlier one that kills.
    for (int i = 0; i < fighter.hp - 1; ++i) fighter.TakeDamage(1);
    EXPECT_FALSE(playerCharacter().isDead());
    fighter.TakeDamage(1);
    EXPECT_TRUE(playerCharacter().isDead());
    EXPECT_FALSE(fighter.healthbar->gameObject().activeSelf());
    Run(0.1);
    // Both roles must stop, not only the one that was hunting. The cone itself is removed, so fov
    // is null from here on and nothing may switch its canAttack any more.
    for (LightOff_AI* ai : {&hunter, &roamer}) {
        EXPECT_TRUE(ai->stopped());
        EXPECT_FALSE(ai->fov) << "the cone is gone";
        EXPECT_FLOAT_EQ(AnimatorOf(*ai)->GetLayerWeight(CharacterAnimator::kCombatLayer), 0);
    }
}

TEST_F(MeleeTest, AKrakenFighterIsCountedOnceWhateverKillsIt) {
    Open(kKrakenArena);
    int kills = 0;
    auto listener = DIderazodu::Delegate<Event_Kraken_Kill_AI*>::Lambda(
        this, 1, [&kills](Event_Kraken_Kill_AI*) { ++kills; });
    DIderazodu::StaticBus<Event_Kraken_Kill_AI>::Subscribe(listener);
    auto& struck = SpawnFighter<Kraken_AI>(Vec3(0, 0, 1.5f));
    // The second argument is the fighter's health, as curHp shows below.
    struck.Construct(0, 3, 0, 0);
    auto& fallen = SpawnFighter<Kraken_AI>(Vec3(8, 0, 8));
    fallen.Construct(0, 3, 0, 0);
    Run(0.3);
    EXPECT_EQ(struck.curHp, 3);
    EXPECT_TRUE(struck.isTarget());
    // The third blow kills and posts the event; the fourth and fifth fall on a dead fighter and
    // must not post it again.
    for (int i = 0; i < 5; ++i) struck.TakeDamage(1);  // two blows past its last hit point
    EXPECT_EQ(kills, 1);
    // Killing the character directly goes round TakeDamage, so the count has to follow the death
    // itself and not the blow. The damage dealt afterwards adds nothing.
    fallen.character()->Kill();  // dies otherwise than by a blow: a fall, a wall
    EXPECT_EQ(kills, 2);
    fallen.TakeDamage(5);
    EXPECT_EQ(kills, 2);
    // The listener writes to a local counter and the bus is static, so it must not stay subscribed
    // after the test.
    DIderazodu::StaticBus<Event_Kraken_Kill_AI>::Unsubscribe(listener);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(MeleeTest, AnArmedFighterSwingsByItselfAtWhatItsConeShows) {
    Open(kLightOffArena);
    auto& fighter = playerFighter<LightOff_Player>();
    auto& ai = SpawnFighter<LightOff_AI>(Vec3(0, 0, 1.5f), 180);
    Run(0.5);
    Arm(ai, 0);
    // Arm switches the cone off, so it is turned on again here, and this test never calls
    // DealDamage itself.
    ai.fov->canAttack = true;
    Run(3);
    // An AI's strike takes 1. Three seconds at 0.8 s a swing leave room for three swings, and at
    // least two must land for the health to fall below hp - 1, so one lucky blow is not enough.
    EXPECT_LT(fighter.curHp, fighter.hp - 1) << "a swing every 0.8 s lands on the player";
}

}  // namespace
}  // namespace Game
