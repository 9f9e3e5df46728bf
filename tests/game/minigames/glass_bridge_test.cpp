// The glass-bridge round in its real scene, headless: the bridge and its preview, the finish and
// the time-out, the hint booster, the loss by a fall, and the NPCs' crossing. The tests move the
// player's contestant directly; the bots in tests/play play it by touch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/game_session.h"
#include "content/minigames/glass_bridge/glass_bridge_scene.h"
#include "content/minigames/glass_bridge/glass_bridge_set.h"
#include "content/shell/shell_views.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_glass.h"
#include "game/characters/player.h"
#include "game/minigames/glass_bridge/glass_bridge_ai.h"
#include "game/minigames/glass_bridge/glass_bridge_ai_manager.h"
#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"
#include "game/minigames/glass_bridge/glass_bridge_player.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec3;
namespace gb = content::glass_bridge;

// The constructor loads the scene, shortens the preview and turns the booster offer off before a
// test runs any more frames. The bridge is not there yet at that point, so tests wait for Built()
// or Playing() before they index the rows.
class GlassBridgeRound : public testing::RoundTest {
protected:
    GlassBridgeRound() {
        StartGame(11);
        eng().scenes().LoadSceneAsync(content::kGlassBridgeScene);
        // The scene's objects are searched for only after this frame; front() needs at least one
        // match.
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<GlassBridge_Gameplay>().front();
        npcs = eng().world().FindObjectsOfType<GlassBridge_AI_Manager>().front();
        character = Player::Instance()->character();
        gameplay->_prepareTime = 2;  // a short preview keeps the tests quick
        // No start-booster offer: it would hold the game clock until someone answers it.
        gameplay->master()._boosterType = BoosterType::Null;
    }

    void Place(Vec3 at) {
        // The move goes through the motor, not the transform, and two frames follow so that the
        // round can respond to the new position before the test reads anything.
        character->motor()->SetPositionAndRotation(at, engine::kIdentity);
        eng().Frame();
        eng().Frame();
    }
    bool Built() { return !gameplay->steps.empty(); }
    bool Playing() { return gameplay->isPlaying(); }
    RoundOutcome Outcome() { return gameplay->master().outcome(); }
    GlassBridge_AI& Npc(size_t i) {
        // The index must be below _ai.size() and the contestant must carry a GlassBridge_AI, since
        // the result is dereferenced unchecked.
        return *npcs->_ai[i]->gameObject().GetComponent<GlassBridge_AI>();
    }
    static engine::Color PaneColor(BridgePart& pane) {
        auto* glass = pane.gameObject().GetComponent<PlatformGlass>();
        // Needs a pane that still has a current glass piece, so it suits panes that have not been
        // shattered.
        auto* r = glass->current()->gameObject().GetComponent<engine::MeshRenderer>();
        return r->material().color();
    }
    static bool Broken(BridgePart& pane) {
        auto* glass = pane.gameObject().GetComponent<PlatformGlass>();
        // Both the pane's own flag and its glass must agree. A missing current piece counts as
        // broken, and testing for it first keeps the null from being dereferenced.
        return pane.isBreak && (!glass->current() || glass->current()->isBroken);
    }

    GlassBridge_Gameplay* gameplay = nullptr;
    GlassBridge_AI_Manager* npcs = nullptr;
    Character* character = nullptr;
};

TEST_F(GlassBridgeRound, TheBridgeHasASafePaneInEachRowThatGlowsGreenUntilPlayStarts) {
    ASSERT_TRUE(RunUntil([&] { return Built(); }, 5));
    ASSERT_EQ(gameplay->steps.size(), static_cast<size_t>(gb::kRows));
    ASSERT_EQ(gameplay->line1Step.size(), static_cast<size_t>(gb::kRows));
    for (int i = 0; i < gb::kRows; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Rows lie 4 units apart along z and both lines keep in step: row 0 is at 0, row 3 at 12.
        EXPECT_FLOAT_EQ(gameplay->line1Step[k]->transform().localPosition().z, 4.0f * i) << i;
        EXPECT_FLOAT_EQ(gameplay->line2Step[k]->transform().localPosition().z, 4.0f * i) << i;
        // Entry k of steps and entry k of breaks are the two panes of the same row, whichever line
        // each one lies in.
        BridgePart& safe = *gameplay->steps[k];
        BridgePart& wrong = *gameplay->breaks[k];
        EXPECT_NE(&safe, &wrong) << "row " << i;
        // The wrong pane is told apart by isCollider being false, and only the safe one is checked
        // for the preview colour.
        EXPECT_TRUE(safe.isCollider) << "row " << i;
        EXPECT_FALSE(wrong.isCollider) << "row " << i;
        EXPECT_EQ(PaneColor(safe), BridgePart::kPreview) << "row " << i;
    }
    // The stopping point follows from the last row, 5.45 units past its safe pane, so it moves
    // with the length of the bridge.
    EXPECT_NEAR(gameplay->stopPosition->position().z,
                gameplay->steps.back()->transform().position().z + 5.45f, 1e-4f);
    ASSERT_TRUE(gameplay->_wall->gameObject().activeSelf());
    // The wall stands where it shows, between the contestants and the bridge.
    auto wallAhead = [] {
        engine::RaycastHit hit;
        // Both character layers are masked out, or the ray could strike the player or another
        // contestant and pass that off as the wall.
        const uint32_t world = ~(engine::LayerMask::Of(Character::kLayerAlive) |
                                 engine::LayerMask::Of(Character::kLayerDead));
        // The ray runs one unit above the ground from the player's start to the edge. A hit counts
        // only if it lies less than half a unit past the wall's z, so something further on is not
        // taken for the wall.
        return engine::Physics::Raycast(Vec3(0, 1, gb::kPlayerStartZ), Vec3(0, 0, 1), hit,
                                        gb::kStartEdgeZ - gb::kPlayerStartZ, world,
                                        engine::QueryTriggerInteraction::Ignore) &&
               hit.point.z < gb::kWallZ + 0.5f;
    };
    EXPECT_TRUE(wallAhead()) << "the wall holds everyone back during the preview";

    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    EXPECT_FALSE(gameplay->_wall->gameObject().activeSelf());
    eng().Frame();
    EXPECT_FALSE(wallAhead()) << "the way is open once play starts";
    for (const auto& safe : gameplay->steps)
        EXPECT_EQ(PaneColor(*safe), safe->initialColor) << "the preview ends with the start line";
}

TEST_F(GlassBridgeRound, ASafePaneCarriesThePlayerAndABreakingOneDropsItToItsDeath) {
    // Short enough for the clock to run out within the test, after the fall.
    gameplay->_gameTime = 8;
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    // The player is set down 0.3 above the pane and given a second to land. A height above -0.5
    // afterwards means the pane bore it.
    Place(gameplay->steps[0]->transform().position() + Vec3(0, 0.3f, 0));
    Run(1);
    EXPECT_GT(character->transform().position().y, -0.5f) << "the safe pane holds";
    EXPECT_FALSE(character->isDead());

    // Row 1 is used here because row 0 has just served for the safe landing.
    Place(gameplay->breaks[1]->transform().position() + Vec3(0, 0.3f, 0));
    ASSERT_TRUE(RunUntil([&] { return Outcome() != RoundOutcome::None; }, 10));
    EXPECT_TRUE(Broken(*gameplay->breaks[1]));
    EXPECT_TRUE(character->isDead());
    EXPECT_EQ(Outcome(), RoundOutcome::Lose);
    // The clock runs out after the fall: still the one loss, and no second screen.
    Run(gameplay->_gameTime);
    EXPECT_EQ(Outcome(), RoundOutcome::Lose);
    // A loss leaves the saved level where it was.
    EXPECT_EQ(DataGlassBridge::level(), 0);
}

TEST_F(GlassBridgeRound, FinishingShattersTheBridgeKillsNpcsStillOnItAndWins) {
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    // Whichever NPC first stands on the bridge past its first row, alive.
    size_t onBridge = npcs->_ai.size();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The list's size stands for "none found". The loop does not stop at a match, so if
            // several NPCs qualify in the same frame the highest index is kept.
            for (size_t i = 0; i < npcs->_ai.size(); ++i)
                if (Npc(i)._step >= 1 && Npc(i)._isSurvive && !npcs->_ai[i]->character().isDead())
                    onBridge = i;
            return onBridge < npcs->_ai.size();
        },
        30));
    // The NPC must not have reached the goal, since that flag is what spares the other one below.
    ASSERT_FALSE(Npc(onBridge)._goal);
    size_t walking = 0;  // a live one, as if already walking to the end
    // Takes the first NPC that is alive and is not the one on the bridge. The bound is tested
    // first, so the list is never read past its end.
    while (walking < npcs->_ai.size() &&
           (walking == onBridge || npcs->_ai[walking]->character().isDead()))
        ++walking;
    ASSERT_LT(walking, npcs->_ai.size());
    Npc(walking)._goal = true;
    const float z = gb::EndEdgeZ();
    // The player goes past the edge in three hops, to 0.4, 1.5 and 3 units, with two frames at
    // each, instead of landing beyond the finish in one jump.
    Place(Vec3(0, 0.1f, z + 0.4f));
    Place(Vec3(0, 0.1f, z + 1.5f));
    Place(Vec3(0, 0.1f, z + 3));
    ASSERT_TRUE(gameplay->_player->isComplete);
    // Both lines are checked, so the safe panes have to shatter along with the breaking ones.
    for (auto* line : {&gameplay->line1Step, &gameplay->line2Step})
        for (const auto& pane : *line) EXPECT_TRUE(Broken(*pane->GetComponent<BridgePart>()));
    Run(0.1);
    EXPECT_TRUE(npcs->_ai[onBridge]->character().isDead()) << "crossing when the player finished";
    EXPECT_FALSE(npcs->_ai[walking]->character().isDead()) << "on its way to the end";
    // The win is not read straight after the finish; it has up to five seconds to arrive.
    ASSERT_TRUE(RunUntil([&] { return Outcome() != RoundOutcome::None; }, 5));
    EXPECT_EQ(Outcome(), RoundOutcome::Win);
    EXPECT_EQ(DataGlassBridge::level(), 1);
}

TEST_F(GlassBridgeRound, AtTimeOutThePlayerOnTheBridgeStaysFrozenAndLoses) {
    // A two-second clock, so that time runs out while the player is still standing on the third
    // row.
    gameplay->_gameTime = 2;
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    const Vec3 on = gameplay->steps[2]->transform().position() + Vec3(0, 0.3f, 0);
    Place(on);
    Run(0.5);
    // Taken after half a second, once the 0.3 drop on to the pane is over, so that the landing is
    // not mistaken for a fall later.
    const Vec3 before = character->transform().position();
    ASSERT_TRUE(RunUntil([&] { return Outcome() != RoundOutcome::None; }, 10));
    EXPECT_EQ(Outcome(), RoundOutcome::Lose);
    // Even the safe pane breaks at the time-out, so the steady height checked next cannot come
    // from the glass holding.
    EXPECT_TRUE(Broken(*gameplay->steps[2]));
    EXPECT_NEAR(character->transform().position().y, before.y, 0.05f)
        << "no fall: the motor is off";
    EXPECT_EQ(DataGlassBridge::level(), 0);
}

TEST_F(GlassBridgeRound, TheHintBoosterMarksExactlyTheSafePanes) {
    // The booster is posted once the panes exist but before play starts, which is the case the
    // last check is about.
    ASSERT_TRUE(RunUntil([&] { return Built(); }, 5));
    Event_Booster booster(nullptr, true);
    DIderazodu::StaticBus<Event_Booster>::Post(&booster);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    auto shown = [](BridgePart& pane) {
        auto* glass = pane.gameObject().GetComponent<PlatformGlass>();
        // Compares the material itself, not its colour, so the preview's green cannot pass for the
        // hint.
        return glass->current()
                   ->gameObject()
                   .GetComponent<engine::MeshRenderer>()
                   ->sharedMaterial() == pane.hitMaterial;
    };
    for (size_t i = 0; i < gameplay->steps.size(); ++i) {
        EXPECT_TRUE(shown(*gameplay->steps[i])) << "safe pane of row " << i;
        // Checking the other pane of each row as well is what makes the marking exact: a hint that
        // lit both would fail here.
        EXPECT_FALSE(shown(*gameplay->breaks[i])) << "breaking pane of row " << i;
    }
    EXPECT_FALSE(gameplay->master().gui()->booster()->activeSelf()) << "taken before play";
}

// The crossing sequence comes round to every NPC again and again: one that is crossing, at the
// end or dead is passed over, so no second crossing ever runs on the same row counter.
TEST_F(GlassBridgeRound, JumpPassesOverAnNpcThatIsCrossingFinishedOrDead) {
    // Four NPCs are needed, one for each state tried below.
    ASSERT_TRUE(RunUntil([&] { return Built() && npcs->_ai.size() >= 4; }, 5));
    GlassBridge_AI& waiting = Npc(0);
    EXPECT_TRUE(waiting.Jump()) << "a waiting NPC sets off";
    // The first call has already set this NPC crossing, so the second is refused with no frame run
    // between them.
    EXPECT_FALSE(waiting.Jump()) << "crossing";
    GlassBridge_AI& finished = Npc(1);
    finished._goal = true;
    EXPECT_FALSE(finished.Jump()) << "finished";
    GlassBridge_AI& dead = Npc(2);
    npcs->_ai[2]->character().Kill();
    EXPECT_FALSE(dead.Jump()) << "dead";
    GlassBridge_AI& doomed = Npc(3);
    // This NPC is alive and has not finished; the cleared flag alone is enough for Jump to refuse
    // it.
    doomed._isSurvive = false;
    EXPECT_FALSE(doomed.Jump()) << "doomed";

    // One crossing moves the counter a row at a time, at least a second apart.
    int last = waiting._step;
    double lastAt = -1e9;  // the first row comes after the walk to the edge
    const double end = Now() + 8;
    // Ends at eight seconds, at the last row or at the NPC's death, whichever comes first, as its
    // crossing may end in a fall.
    while (Now() < end && waiting._step < gb::kRows && !npcs->_ai[0]->character().isDead()) {
        eng().Frame();
        if (waiting._step != last) {
            EXPECT_EQ(waiting._step, last + 1);
            // The 0.01 s of slack allows for rounding in the frame times.
            EXPECT_GE(Now() - lastAt, 0.99);
            last = waiting._step;
            lastAt = Now();
        }
    }
}

}  // namespace
}  // namespace Game
