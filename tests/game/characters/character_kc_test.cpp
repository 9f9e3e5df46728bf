/*
 * Feeds player and NPC inputs to the character controller on simple floors and measures the
 * resulting motion: walking, jumping, the jetpack and climbing a ladder. Inputs are set before a
 * frame is advanced, and the motor then turns them into velocity in physics steps of 0.02 s, which
 * is why many expected values allow for a step or two. Tests first let the contestant settle,
 * because grounding decides which speeds and jumps apply. The ladder tests reuse the same helpers
 * with a ladder and a raised landing added to the scene.
 */
#include <gtest/gtest.h>

#include "game/characters/ladder.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class CharacterKCTest : public ContestantTest {
public:
    // Feeds the same player input for a number of frames; a jump press lasts its first frame.
    void Hold(const Contestant& c, CharacterKCInputPlayer input, int frames) {
        for (int i = 0; i < frames; ++i) {
            c.controller->SetInputs(input);
            input.jumpDown = false;
            Frames(1);
        }
    }
    // The highest the feet rise over the frames given.
    float Peak(const Contestant& c, int frames, CharacterKCInputPlayer input = {}) {
        // Starts from the present height and returns a world height, not a rise. The two agree for
        // callers that stand on a floor at y = 0.
        float peak = c.position().y;
        for (int i = 0; i < frames; ++i) {
            c.controller->SetInputs(input);
            input.jumpDown = false;
            Frames(1);
            peak = std::max(peak, c.position().y);
        }
        return peak;
    }
};

TEST_F(CharacterKCTest, JoystickWalksRelativeToTheCamera) {
    struct Case {
        const char* name;
        float cameraYaw;  // degrees
        float forward, right;
        Vec3 direction;
    } cases[] = {
        {"forward, camera along +z", 0, 1, 0, {0, 0, 1}},
        {"forward, camera turned to +x", 90, 1, 0, {1, 0, 0}},
        {"right, camera along +z", 0, 0, 1, {1, 0, 0}},
        {"back, camera pitched down", 0, -1, 0, {0, 0, -1}},
    };
    Slab({0, 0, 0}, {200, 1, 200});
    for (const Case& k : cases) {
        Contestant c = Spawn({0, 0, 0}, k.name);
        Settle(c);
        const Vec3 start = c.position();
        CharacterKCInputPlayer input;
        input.moveAxisForward = k.forward;
        input.moveAxisRight = k.right;
        // The first letter of the name picks out the "back" case, which gets a camera pitch of 40
        // degrees. Renaming a case can therefore change what it tests. The pitch must not slow the
        // walk or tilt it off the ground.
        input.cameraRotation = engine::Euler(k.name[0] == 'b' ? 40.0f : 0.0f, k.cameraYaw, 0);
        Hold(c, input, 60);
        const Vec3 moved = c.position() - start;
        EXPECT_NEAR(moved.y, 0, 0.02f) << k.name;
        EXPECT_NEAR(glm::length(moved), 4.5f, 0.2f) << k.name << ": 4.5 m/s for a second";
        EXPECT_GT(glm::dot(glm::normalize(moved), k.direction), 0.999f) << k.name;
        // Facing is held to within about 11 degrees, more loosely than the walking direction,
        // which may be off by less than 3. For "back" the body must turn round and not walk
        // backwards.
        EXPECT_GT(glm::dot(c.node->transform().forward(), k.direction), 0.98f)
            << k.name << ": faces where it walks";
        // The frame after the Destroy lets the removal finish before the next contestant is
        // spawned on the same spot.
        engine::Destroy(*c.root);
        Frames(1);
    }
}

TEST_F(CharacterKCTest, SpeedMultipliersScaleWalkingButNotAirControl) {
    Slab({0, 0, 0}, {200, 1, 200});
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    c.controller->slowSpeedMultiple = 0.5f;
    c.controller->SetBoosteSpeedMultiple(1.3f);
    CharacterKCInputAI walk{{0, 0, 1}, {0, 0, 1}, false};
    for (int i = 0; i < 30; ++i) {
        c.controller->SetInputs(walk);
        Frames(1);
    }
    // The two multipliers combine: 4.5 * 0.5 * 1.3 = 2.925 m/s.
    EXPECT_NEAR(glm::length(c.motor->baseVelocity()), 2.925f, 0.01f);
    walk.jump = true;
    c.controller->SetInputs(walk);
    Frames(2);
    // The jump is cleared after take-off so that the remaining frames are plain air control with
    // the same forward input.
    walk.jump = false;
    float fastest = 0;
    for (int i = 0; i < 20; ++i) {
        c.controller->SetInputs(walk);
        Frames(1);
        const Vec3 v = c.motor->baseVelocity();
        // Vertical speed is left out, since the jump would otherwise dominate the length.
        fastest = std::max(fastest, glm::length(Vec3{v.x, 0, v.z}));
    }
    // The contestant leaves the ground at 2.925 m/s and still reaches 4.5 in the air, so neither
    // multiplier takes part there.
    EXPECT_NEAR(fastest, 4.5f, 0.05f) << "air control reaches its own cap";
}

TEST_F(CharacterKCTest, JumpHeightFollowsTheShoesMultiplier) {
    Slab({0, 0, 0}, {40, 1, 40});
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    CharacterKCInputPlayer press;
    press.jumpDown = true;
    // v^2 / 2g with g = 30 (2.02 m for 11 m/s), plus what 0.02 s steps add.
    EXPECT_NEAR(Peak(c, 60, press), 2.08f, 0.1f);
    Settle(c);
    c.controller->SetJumpUpSpeedMultiple(1.3f);
    // 14.3 is 11 * 1.3, and 14.3^2 / 60 gives 3.41 m before the small gain from stepping.
    EXPECT_NEAR(Peak(c, 60, press), 3.48f, 0.12f) << "14.3 m/s with the shoes";
}

TEST_F(CharacterKCTest, OneJumpPerPressAndPerGroundContact) {
    Slab({0, 0, 0}, {40, 1, 40});
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    CharacterKCInputPlayer press;
    press.jumpDown = true;
    c.controller->SetInputs(press);
    // After 0.1 s a jump of 11 m/s has risen by about 1.1 - 0.15 = 0.95 m.
    Frames(6);
    ASSERT_GT(c.position().y, 0.5f) << "took off";
    // A second press in the air, within the grace after leaving the ground, does nothing more.
    const float before = c.motor->baseVelocity().y;
    c.controller->SetInputs(press);
    Frames(2);
    // Gravity alone must act between the two readings. A second take-off would push the upward
    // speed back toward 11 m/s.
    EXPECT_LT(c.motor->baseVelocity().y, before) << "no second take-off in the air";
}

TEST_F(CharacterKCTest, PressJustBeforeLandingJumpsOnLanding) {
    Slab({0, 0, 0}, {40, 1, 40});
    // Falling 12 m under g = 30 takes 0.89 s; press 0.3 s before touching down (and later than
    // the half second after the spawn in which a jump still counts as just off the ground).
    Contestant c = Spawn({0, 12, 0});
    // A fall of 12 m is deep enough to kill, and a dead contestant could not show the jump.
    c.character->DisableDieByFalling();
    Frames(36);
    ASSERT_FALSE(c.motor->groundingStatus().isStableOnGround);
    CharacterKCInputPlayer press;
    press.jumpDown = true;
    c.controller->SetInputs(press);
    // The feet come within a step's travel of the floor, then rise again.
    float lowest = c.position().y, peakAfterLanding = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const float y = c.position().y;
        // A new low restarts the peak, so heights from before the landing do not count. Readings
        // of 6, 0.1 and 1.9 leave lowest at 0.1 and the peak at 1.9.
        if (y < lowest) {
            lowest = y;
            peakAfterLanding = y;
        }
        peakAfterLanding = std::max(peakAfterLanding, y);
    }
    EXPECT_LT(lowest, 0.5f) << "came down to the floor";
    EXPECT_GT(peakAfterLanding, 1.5f) << "the waiting press jumped on landing";
}

TEST_F(CharacterKCTest, NpcJumpIsDroppedByTheNextInputWithoutIt) {
    Contestant c = Spawn({0, 3, 0});
    Frames(1);
    c.controller->SetInputs(CharacterKCInputAI{{0, 0, 0}, {0, 0, 1}, true});
    EXPECT_TRUE(c.controller->jumpRequested());
    // No frame runs between the two inputs, so the request is withdrawn by the input itself and
    // not used up by a jump. A player's press, in contrast, waits for the landing.
    c.controller->SetInputs(CharacterKCInputAI{{0, 0, 0}, {0, 0, 1}, false});
    EXPECT_FALSE(c.controller->jumpRequested());
}

TEST_F(CharacterKCTest, JumpStillPossibleJustAfterWalkingOffAnEdge) {
    Slab({0, 0, 0}, {4, 1, 4});
    Slab({0, -20, 0}, {100, 1, 100}, "Below");
    Contestant c = Spawn({0, 0, 1});
    Settle(c);
    CharacterKCInputAI walk{{0, 0, 1}, {0, 0, 1}, false};
    // The slab ends at z = 2, so walking from z = 1 leaves the ground within a second. The loop
    // stops on the first frame without stable ground.
    while (c.motor->groundingStatus().isStableOnGround) {
        c.controller->SetInputs(walk);
        Frames(1);
    }
    Frames(6);  // 0.1 s after the edge
    const float y = c.position().y;
    c.controller->SetInputs({{0, 0, 1}, {0, 0, 1}, true});
    Frames(2);
    // A take-off at 11 m/s loses 0.6 m/s in one 0.02 s step of g = 30, which leaves 10.4.
    EXPECT_GT(c.motor->baseVelocity().y, 10) << "a late jump still takes off";
    Frames(10);
    EXPECT_GT(c.position().y, y);
}

TEST_F(CharacterKCTest, JetpackKicksOnceThenThrustsOnItsFuel) {
    Slab({0, 0, 0}, {40, 1, 40});
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    EXPECT_LT(c.controller->jetPackFuel(), 1) << "a new tank starts empty";
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(c.controller->jetPackFuel(), 1) << "full a second after standing";

    CharacterKCInputPlayer thrust;
    thrust.jetpackDown = true;
    c.controller->SetInputs(thrust);
    Frames(2);
    // The first step: the 3.3 m/s kick, then thrust toward 30 m/s, under gravity.
    EXPECT_NEAR(c.motor->baseVelocity().y, 3.3f + 0.53f, 0.15f);
    // With the two frames above this makes 60, a full second of thrust and so a third of the tank.
    Hold(c, thrust, 58);
    EXPECT_GT(c.position().y, 1.5f) << "flies";
    EXPECT_GT(c.motor->baseVelocity().y, 0) << "still rising after a second";
    EXPECT_NEAR(c.controller->jetPackFuel(), 1 - 1.0f / 3, 0.02f) << "3 s of thrust a tank";
    // 186 frames in all are 3.1 s, just past the 3 s that a full tank lasts.
    Hold(c, thrust, 126);
    EXPECT_LE(c.controller->jetPackFuel(), 1e-5f);
    // One step burns 0.02 / 3 = 0.0067 of a tank, so the fuel may end slightly below zero but not
    // by a whole hundredth.
    EXPECT_GT(c.controller->jetPackFuel(), -0.01f) << "at most a step below empty";
}

TEST_F(CharacterKCTest, ShoesDoNotChangeTheJetpackKick) {
    Slab({0, 0, 0}, {40, 1, 40});
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    RunSeconds(1.2);
    c.controller->SetJumpUpSpeedMultiple(1.3f);
    CharacterKCInputPlayer thrust;
    thrust.jetpackDown = true;
    c.controller->SetInputs(thrust);
    Frames(2);
    // If the shoes multiplied the kick, it would be 3.3 * 1.3 = 4.29 and the reading about 4.8,
    // far outside the tolerance.
    EXPECT_NEAR(c.motor->baseVelocity().y, 3.3f + 0.53f, 0.15f);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

class LadderTest : public CharacterKCTest {
protected:
    void SetUp() override {
        Slab({0, 0, 0}, {20, 1, 20});
        Slab({0, 4, 5}, {6, 1, 6}, "Landing");  // its near edge at z = 2, 4 m up
        engine::GameObject& ladder = world().CreateObject("Ladder");
        // The ladder's box is 0.2 thick, so it fills z = 1.8 to 2.0 and its back touches the
        // landing's edge. Climbing off the top then leads straight onto the landing.
        ladder.transform().SetPosition({0, 0, 1.9f});
        auto& box = ladder.AddComponent<engine::BoxCollider>();
        box._size = {1, 4, 0.2f};
        // A box 4 high centred at 2 spans y = 0 to 4, which matches both _height and the level of
        // the landing. The three have to change together.
        box._center = {0, 2, 0};
        ladder.AddComponent<Ladder>()._height = 4;
    }
};

TEST_F(LadderTest, WalkingIntoALadderClimbsItAndStepsOffTheTop) {
    Contestant c = Spawn({0, 0, 0});
    Settle(c);
    CharacterKCInputAI forward{{0, 0, 1}, {0, 0, 1}, false};
    bool climbed = false;
    float highest = 0;
    for (int i = 0; i < 240; ++i) {
        c.controller->SetInputs(forward);
        Frames(1);
        climbed |= c.controller->stateCurrent() == CharacterKC::State::Climbing;
        highest = std::max(highest, c.position().y);
        // The contestant also starts in Default, so leaving the loop depends on climbed having
        // been set first. The 240 frames limit a climb that does not finish.
        if (climbed && c.controller->stateCurrent() == CharacterKC::State::Default) break;
    }
    for (int i = 0; i < 20; ++i) {  // a step further onto the landing, then stand
        c.controller->SetInputs(i < 10 ? forward : CharacterKCInputAI{});
        Frames(1);
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(c.controller->stateCurrent(), CharacterKC::State::Default);
    EXPECT_NEAR(c.position().y, 4, 0.05f) << "on the landing, highest " << highest;
    EXPECT_GT(c.position().z, 2);
    EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
    EXPECT_FALSE(c.character->isDead());
}

// The contestant faces the ladder from 0.4 m in front of its box but gives no movement. Being near
// is not enough to begin a climb; the input has to push toward it.
TEST_F(LadderTest, StandingAtALadderWithoutInputDoesNotClimb) {
    Contestant c = Spawn({0, 0, 1.4f});
    Settle(c);
    for (int i = 0; i < 30; ++i) {
        c.controller->SetInputs(CharacterKCInputAI{{0, 0, 0}, {0, 0, 1}, false});
        Frames(1);
    }
    EXPECT_EQ(c.controller->stateCurrent(), CharacterKC::State::Default);
    EXPECT_NEAR(c.position().y, 0, 0.05f);
}

}  // namespace
}  // namespace Game::testing
