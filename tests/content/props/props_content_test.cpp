/*
 * Puts the built props under a live contestant: each test places a prop, spawns a contestant near
 * or on it, feeds input or lets time pass, then reads position, controller state and grounding.
 * The fixture registers the props before each test body, so templates can be loaded by path.
 * Expected heights and distances come from the sizes each test passes in, such as 4 for the tower
 * and the planet.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/props/props.h"
#include "engine/scene/assets.h"
#include "game/characters/planet.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_glass.h"
#include "game/characters/teleporter.h"
#include "tests/game/characters/contestant_fixture.h"

namespace content::props {
namespace {

using engine::Vec3;
using Game::testing::ContestantTest;

class PropContentTest : public ContestantTest {
protected:
    PropContentTest() { RegisterProps(engine.assets()); }

    Game::CharacterKCInputAI Walk(Vec3 direction) {
        Game::CharacterKCInputAI in;
        in.moveVector = direction;
        in.lookVector = direction;
        return in;
    }
    // Sets the input again before every frame and measures the span in engine time, so the walk
    // ends on the first frame at or past the end. The zero input afterwards replaces the last one,
    // which would otherwise stay set on the controller.
    void WalkFor(const Contestant& c, Vec3 direction, double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            c.controller->SetInputs(Walk(direction));
            Frames(1);
        }
        c.controller->SetInputs(Walk(Vec3(0)));
    }
};

TEST_F(PropContentTest, AContestantClimbsTheLadderOntoTheTowerItLeansOn) {
    Slab({0, 0, 0}, {30, 1, 30});
    Slab({0, 4, 2}, {4, 4, 4}, "Tower");  // its face at z = 0
    engine::GameObject& ladder = world().CreateObject("Ladder");
    BuildLadder(ladder, 4);
    ladder.transform().SetPosition({0, 0, -0.11f});
    Contestant c = Spawn({0, 0, -3});
    Settle(c);

    bool climbed = false;
    // At most 300 frames, cut short once the contestant has climbed and is past z = 1. The
    // climbing state is over again by the time it stands on top, so the flag has to remember it.
    for (int i = 0; i < 60 * 5 && !(climbed && c.position().z > 1); ++i) {
        c.controller->SetInputs(Walk({0, 0, 1}));
        Frames(1);
        climbed |= c.controller->stateCurrent() == Game::CharacterKC::State::Climbing;
    }
    EXPECT_TRUE(climbed);
    EXPECT_NEAR(c.position().y, 4, 0.15f) << "standing on the tower's top";
    EXPECT_GT(c.position().z, 0.2f);
}

TEST_F(PropContentTest, OnlyTheBreakableGlassTileDropsAContestant) {
    for (bool breakable : {false, true}) {
        engine::GameObject& tile = engine::Instantiate(
            *engine::Assets::Current().LoadTemplate(breakable ? kGlassTileBreakable : kGlassTile));
        tile.transform().SetPosition({0, 0, 0});
        Frames(1);
        Contestant c = Spawn({0, 1, 0});
        RunSeconds(1.5);
        auto* pane = tile.GetComponent<Game::PlatformGlass>()->current();
        EXPECT_EQ(pane->isBroken, breakable);
        // No slab lies under the tile, so a contestant whose pane gives way keeps falling.
        if (breakable)
            EXPECT_LT(c.position().y, -3);
        else
            EXPECT_NEAR(c.position().y, 0.04f, 0.1f) << "stands on the glass";
        // Both passes use the same spot: a tile left over from the first would hold up the second
        // contestant.
        engine::Destroy(*c.root);
        engine::Destroy(tile);
        Frames(2);
    }
}

TEST_F(PropContentTest, APadSendsAContestantOntoThePlanetWhereItStandsAndTurnsWithIt) {
    Slab({0, 0, 0}, {30, 1, 30});
    std::optional<engine::World::BuildScope> build(world());  // wired before it wakes
    engine::GameObject& planet = world().CreateObject("Planet");
    BuildPlanet(planet, 4);
    planet.transform().SetPosition({0, 13, 20});
    engine::GameObject& home = world().CreateObject("Home");
    BuildTeleporter(home);
    home.transform().SetPosition({0, 0, 3});
    engine::GameObject& away = world().CreateObject("Away", &planet.transform());
    BuildTeleporter(away);
    // The planet's centre is at y = 13, so the pad starts at 13 + 4 = 17, on top of the sphere.
    away.transform().SetLocalPosition({0, 4, 0});
    auto* in = home.GetComponent<Game::Teleporter>();
    auto* out = away.GetComponent<Game::Teleporter>();
    in->_otherTeleporter = out;
    out->_otherTeleporter = in;
    auto* world_ = planet.GetComponent<Game::Planet>();
    world_->_teleporterIn = in;
    world_->_teleporterOut = out;
    // Ending the scope lets the objects wake, now that both pads and the planet hold their
    // references.
    build.reset();

    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    WalkFor(c, {0, 0, 1}, 1.0);
    const Vec3 centre = planet.transform().position();
    EXPECT_NEAR(glm::distance(c.position(), centre), 4, 0.5f) << "arrived on the planet";
    RunSeconds(3);
    EXPECT_NEAR(glm::distance(c.position(), centre), 4, 0.15f) << "stands on its surface";
    EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
    const Vec3 up = glm::normalize(c.position() - centre);
    EXPECT_GT(glm::dot(c.motor->characterUp(), up), 0.95f) << "upright on the sphere";
    // The compared point is where the arrival pad began. No input was given for three seconds, so
    // the distance from it comes from the planet's turning.
    EXPECT_GT(glm::distance(c.position(), centre + Vec3(0, 4, 0)), 0.3f)
        << "carried round as the planet turns";

    // Off the pad and back on: home again, with the island's gravity.
    WalkFor(c, c.motor->characterForward(), 0.4);
    RunSeconds(0.3);
    // The heading is read after the pause, because the turning planet has changed it since the
    // walk.
    const Vec3 back = -c.motor->characterForward();
    WalkFor(c, back, 1.0);
    EXPECT_NEAR(glm::distance(c.position(), Vec3(0, 0, 3)), 0, 1) << "sent home";
    EXPECT_EQ(c.controller->gravity(), Vec3(0, -30, 0));
}

}  // namespace
}  // namespace content::props
