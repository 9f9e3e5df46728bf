/*
 * Tests planets, teleporter pads and road strips by building each one from bare components and
 * stepping frames. The fixture's helpers make the pads, the planet and the walking input, while
 * each test links the parts and places its contestants. Contestants act through their controllers,
 * and the results are read back as gravity, position or rotation. The planet is driven both ways,
 * by direct calls with a chosen time step and by the running engine, whereas pads and cars are
 * observed only through frames.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_mover.h"
#include "engine/scene/assets.h"
#include "game/characters/cross_road_module.h"
#include "game/characters/planet.h"
#include "game/characters/teleporter.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class PropsTest : public ContestantTest {
protected:
    // The trigger is 1 high and centred 0.5 up, so it stands on the pad's position instead of
    // being half sunk in the ground. The pad comes back without a partner, because two pads can
    // only be linked once both exist.
    Teleporter& Pad(Vec3 at, const std::string& name) {
        engine::GameObject& g = world().CreateObject(name);
        g.transform().SetPosition(at);
        auto& box = g.AddComponent<engine::BoxCollider>();
        box._size = {1.5f, 1, 1.5f};
        box._center = {0, 0.5f, 0};
        box._isTrigger = true;
        return g.AddComponent<Teleporter>();
    }

    // The planet and its mover sit on the same object, and the planet gets its mover pointer while
    // the build scope is still open, before any frame runs.
    Planet& World(Vec3 centre, float radius) {
        engine::World::BuildScope build(world());
        engine::GameObject& body = world().CreateObject("Planet");
        body.transform().SetPosition(centre);
        body.AddComponent<engine::SphereCollider>()._radius = radius;
        auto& mover = body.AddComponent<engine::PhysicsMover>();
        auto& planet = body.AddComponent<Planet>();
        planet._mover = &mover;
        return planet;
    }

    // The character looks where it walks. A zero direction stands it still and also passes a zero
    // look vector.
    CharacterKCInputAI Walk(Vec3 direction) {
        CharacterKCInputAI in;
        in.moveVector = direction;
        in.lookVector = direction;
        return in;
    }
};

TEST_F(PropsTest, APlanetTurnsInPlaceAndPullsItsVisitorsToItsCentre) {
    Planet& planet = World({0, 0, 0}, 3);
    Frames(1);
    Contestant above = Spawn({0, 5, 0}, "Above");
    Contestant inside = Spawn({0, 0, 0}, "Inside");
    above.character->SetEnabled(false);  // held still, to read the pull where it stands
    inside.character->SetEnabled(false);
    planet.ControlGravity(*above.controller);
    planet.ControlGravity(*inside.controller);

    const engine::Quat before = planet._lastRotation;
    Vec3 goal = planet.transform().position();
    engine::Quat goalRotation = before;
    // Stepping by hand gives an exact angle: 10 degrees a second over 0.02 s is 0.2 degrees. The
    // step writes its result into goalRotation, and multiplying by the inverse of the earlier
    // rotation leaves only this step's turn.
    planet.UpdateMovement(goal, goalRotation, 0.02f);
    EXPECT_EQ(goal, Vec3(0));
    // A step turns +x by 0.2 degrees about the world z axis.
    const Vec3 turned = goalRotation * glm::inverse(before) * Vec3(1, 0, 0);
    const float radians = 0.2f * engine::kDeg2Rad;
    // The sine of 0.2 degrees is about 0.0035, far above the tolerance, so a planet that did not
    // turn would fail here.
    EXPECT_NEAR(glm::distance(turned, Vec3(std::cos(radians), std::sin(radians), 0)), 0, 1e-5f);
    // The pull has strength 10 and points from the visitor to the centre, so from (0, 5, 0) it is
    // straight down. At the centre there is no direction to normalise, and the result must be
    // exactly zero.
    EXPECT_NEAR(glm::distance(above.controller->gravity(), Vec3(0, -10, 0)), 0, 1e-4f);
    EXPECT_EQ(inside.controller->gravity(), Vec3(0)) << "no direction at the very centre";

    // Read after the manual step, so that only the engine's own second of turning is measured.
    const engine::Quat second = planet._lastRotation;
    RunSeconds(1);
    EXPECT_NEAR(engine::Angle(second, planet._lastRotation), 10, 0.3f) << "10 degrees a second";
}

TEST_F(PropsTest, LeavingThePlanetGivesBackTheLastArrivalsGravity) {
    Planet& planet = World({0, 0, 0}, 3);
    Contestant a = Spawn({10, 0, 0}, "A");
    Contestant b = Spawn({20, 0, 0}, "B");
    // The two gravities differ so that it shows which one is handed back. B arrives last, so its
    // -12 replaces A's -30 as the value the planet restores, and A leaves with -12 too.
    a.controller->SetGravity({0, -30, 0});
    b.controller->SetGravity({0, -12, 0});
    planet.ControlGravity(*a.controller);
    planet.ControlGravity(*b.controller);
    planet.UnControlGravity(*a.controller);
    planet.UnControlGravity(*b.controller);
    EXPECT_EQ(a.controller->gravity(), Vec3(0, -12, 0));
    EXPECT_EQ(b.controller->gravity(), Vec3(0, -12, 0));
    EXPECT_TRUE(planet._characterControllersOnPlanet.empty());
}

TEST_F(PropsTest, APadSendsAContestantOverAndTheArrivalIsIgnoredOnce) {
    Slab({0, 0, 0}, {60, 1, 20});
    Teleporter& a = Pad({-10, 0, 0}, "Pad A");
    Teleporter& b = Pad({10, 0, 0}, "Pad B");
    a._otherTeleporter = &b;
    b._otherTeleporter = &a;
    int sent = 0;
    // Only departures from pad A are counted; the later trip back from B does not change the
    // number.
    a.eventCharacterTeleport.Add(
        DIderazodu::Delegate<CharacterKC&>::Lambda(&sent, 0, [&sent](CharacterKC&) { ++sent; }));
    Contestant c = Spawn({-14, 0, 0});
    Settle(c);

    // The jump from about -10 to 10 ends the loop as x passes zero, and the limit of 120 frames
    // keeps a failed teleport from hanging the test. Walking across zero would end it as well,
    // hence the checks on the count and on the position.
    for (int i = 0; i < 120 && c.position().x < 0; ++i) {
        c.controller->SetInputs(Walk({1, 0, 0}));
        Frames(1);
    }
    EXPECT_EQ(sent, 1);
    EXPECT_NEAR(c.position().x, 10, 0.6f) << "arrived on pad B";
    c.controller->SetInputs(Walk({0, 0, 0}));
    RunSeconds(0.5);
    EXPECT_NEAR(c.position().x, 10, 0.6f) << "not sent straight back";
    // The arrival has used up the flag, so the next entry into pad B sends the contestant again.
    EXPECT_FALSE(b.isBeingTeleportedTo);

    // Off pad B and on again: back to A.
    for (int i = 0; i < 60; ++i) {
        c.controller->SetInputs(Walk({1, 0, 0}));
        Frames(1);
    }
    // The pad's trigger ends at 10.75. The walk back has to start outside it, or there would be no
    // new entry to react to.
    ASSERT_GT(c.position().x, 12);
    for (int i = 0; i < 120 && c.position().x > 0; ++i) {
        c.controller->SetInputs(Walk({-1, 0, 0}));
        Frames(1);
    }
    EXPECT_NEAR(c.position().x, -10, 0.8f) << "sent back to pad A";
}

TEST_F(PropsTest, RoadCarsStartInTheStripsSpaceAndDriveToAWorldEnd) {
    // The car's own y of 0.4 and z of 1 must survive spawning; the road replaces only x, with -20
    // or 20.
    engine::Template car{"Car", [](engine::GameObject& root) {
                             root.transform().SetLocalPosition({0, 0.4f, 1});
                         }};
    for (bool right : {true, false}) {
        engine::GameObject& strip = world().CreateObject("Road");
        // The strip stands off the origin so that local and world space give different answers.
        // Right-going cars start at local -20, which is world -10, and end at world 20; left-going
        // ones go from world 30 to -20.
        strip.transform().SetPosition({10, 0, 0});
        auto& road = strip.AddComponent<CrossRoad_Module>();
        road.count = 3;
        road.speed = 4;
        road.directionRight = right;
        road.moveObjectPrefabs = {&car};
        Frames(1);
        ASSERT_EQ(strip.transform().childCount(), 3);
        const float side = right ? 1.0f : -1.0f;
        for (engine::Transform* t : strip.transform().children()) {
            EXPECT_EQ(t->localPosition(), Vec3(-side * 20, 0.4f, 1));
            EXPECT_NEAR(engine::Angle(t->rotation(), engine::Euler(0, right ? 0.0f : 180.0f, 0)), 0,
                        0.01f);
        }
        // Each car waits 2 s more than the one before plus up to 2 s, then crosses in 4 s, over
        // and over: from 20 m to one side of the strip (its own space) to world x = +/-20.
        std::vector<float> lo(3, 1e9f), hi(3, -1e9f);
        // A value of -1 marks a car that has not moved yet; the first frame that finds it off its
        // start position records its delay.
        std::vector<double> started(3, -1);
        const double t0 = engine::Time::timeAsDouble();
        // Twelve seconds are enough for all three: the last car leaves by 6 s at the latest and
        // has crossed by 10 s.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            Frames(1);
            for (int i = 0; i < 3; ++i) {
                const float x = strip.transform().GetChild(i).position().x;
                lo[static_cast<size_t>(i)] = std::min(lo[static_cast<size_t>(i)], x);
                hi[static_cast<size_t>(i)] = std::max(hi[static_cast<size_t>(i)], x);
                if (started[static_cast<size_t>(i)] < 0 && x != 10 - side * 20)
                    started[static_cast<size_t>(i)] = engine::Time::timeAsDouble() - t0;
            }
        }
        for (size_t i = 0; i < 3; ++i) {
            const float from = 10 - side * 20, to = side * 20;
            // The start is the lowest x for a right-going car and the highest for a left-going
            // one, so the two extremes swap roles with the direction.
            EXPECT_NEAR(right ? lo[i] : hi[i], from, 0.01f) << "car " << i;
            EXPECT_NEAR(right ? hi[i] : lo[i], to, 0.2f) << "car " << i;
            EXPECT_GE(started[i], 2.0 * static_cast<double>(i)) << "car " << i;
            // Car 2, for example, has to leave between 4 s and 6.1 s; the extra 0.1 allows for
            // starts being noticed only once a frame.
            EXPECT_LE(started[i], 2.0 * static_cast<double>(i) + 2.1) << "car " << i;
        }
        engine::Destroy(strip);
        Frames(1);
    }
}

}  // namespace
}  // namespace Game::testing
