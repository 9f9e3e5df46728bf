// CharacterAnimator against a small graph of the contestant's names: the look-up of the
// animator below it, and what each game-level call writes.
#include "game/characters/character_animator.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "game/characters/hash_dictionary.h"
#include "support/engine_fixture.h"

namespace Game {
namespace {

using engine::AnimationClip;
using engine::AnimationGraph;

// Builds a graph with the parameter and state names the character writes to, since a misspelt name
// here would make the checks read something else. One looping clip of a second serves all the
// states, because the tests look at names and weights and not at motion.
std::shared_ptr<const AnimationGraph> SmallGraph() {
    auto still = std::make_shared<AnimationClip>("Still", 1.0f, true);
    auto g = std::make_shared<AnimationGraph>("Small");
    for (const char* f : {"VelocityZ", "ClimbY", "MoveMotion", "HoldingMotion", "randomValue"})
        g->AddFloat(f);
    for (const char* b : {"Jumping", "Climbing", "Dead", "Sitting", "IsHolding"}) g->AddBool(b);
    g->AddTrigger("Block");
    auto& base = g->AddLayer("Base");
    for (const char* s : {"Ground", "Win", "Knockback", "Tug", "ActionRPS", "RPSHorror"})
        base.AddState(s, still);
    // Base is added first and is the layer read as index 0 below. Combat comes after it and is
    // reached through kCombatLayer.
    g->AddLayer("Combat", 0).AddState("Armed", still);
    return g;
}

// Members are initialised in the order they are declared, so node has to stay above character,
// which is added to it.
class CharacterAnimatorTest : public engine::testing::EngineTest {
protected:
    engine::GameObject& node = world().CreateObject("Character");
    CharacterAnimator& character = node.AddComponent<CharacterAnimator>();

    // The animator goes on a child object, not on the character's own node, so the character has
    // to search below itself to find it.
    engine::Animator& AddModel() {
        engine::GameObject& model = world().CreateObject("Skin", &node.transform());
        auto& a = model.AddComponent<engine::Animator>();
        a.SetGraph(SmallGraph());
        return a;
    }
};

TEST_F(CharacterAnimatorTest, WithoutAModelEveryCallIsSkippedUntilOneArrives) {
    character.SetVelocityZ(1);
    character.PlayDie();
    character.PlayWin();
    character.PlayKnockback();
    character.TurnOnCombatMode();
    // The earlier SetVelocityZ(1) was dropped, not stored for later: without an animator the speed
    // reads 0.
    EXPECT_EQ(character.GetVelocityZ(), 0);
    EXPECT_EQ(character.animator(), nullptr);

    engine::Animator& a = AddModel();
    character.SetVelocityZ(0.5f);
    EXPECT_EQ(character.animator(), &a);
    EXPECT_FLOAT_EQ(a.GetFloat("VelocityZ"), 0.5f);
}

TEST_F(CharacterAnimatorTest, AReplacedSkinIsFoundAgain) {
    engine::Animator& first = AddModel();
    EXPECT_EQ(character.animator(), &first);
    // The object is gone as soon as this returns, so the reference first must not be used again.
    // The character has to notice too and give null, not the pointer it found before.
    world().DestroyImmediate(first.gameObject());
    EXPECT_EQ(character.animator(), nullptr);
    engine::Animator& second = AddModel();
    character.SetJumping(true);
    EXPECT_TRUE(second.GetBool(HashDictionary::jumping));
}

TEST_F(CharacterAnimatorTest, CallsWriteTheirParameters) {
    engine::Animator& a = AddModel();
    character.SetClimbY(3);
    EXPECT_FLOAT_EQ(a.GetFloat("ClimbY"), 1.5f) << "half the height climbed";
    character.SetClimbing(true);
    character.PlaySitting();
    character.SetHolding(true);
    character.SetHoldingMotion(0.25f);
    character.SetMoveMotion(0.75f);
    EXPECT_TRUE(a.GetBool("Climbing"));
    EXPECT_TRUE(a.GetBool("Sitting"));
    EXPECT_TRUE(a.GetBool("IsHolding"));
    EXPECT_FLOAT_EQ(a.GetFloat("HoldingMotion"), 0.25f);
    EXPECT_FLOAT_EQ(a.GetFloat("MoveMotion"), 0.75f);
    character.StopSitting();
    EXPECT_FALSE(a.GetBool("Sitting"));
    // Block is a trigger but is read like a bool. No frame runs before the check, so nothing has
    // had a chance to use it up.
    character.PlayBlock();
    EXPECT_TRUE(a.GetBool("Block"));
}

// Tiny speeds left over from physics are written as exactly 0. The limit lies somewhere between
// 5e-5, which is flattened, and 0.01, which is kept. It applies to the magnitude, so -0.5 passes
// through with its sign.
TEST_F(CharacterAnimatorTest, AContestantAtRestReadsExactlyZero) {
    engine::Animator& a = AddModel();
    for (float noise : {1e-7f, -3e-6f, 5e-5f}) {
        character.SetVelocityZ(noise);
        EXPECT_EQ(character.GetVelocityZ(), 0.0f) << noise;
    }
    character.SetVelocityZ(0.01f);
    EXPECT_FLOAT_EQ(a.GetFloat("VelocityZ"), 0.01f) << "a slow walk is still a walk";
    character.SetVelocityZ(-0.5f);
    EXPECT_FLOAT_EQ(character.GetVelocityZ(), -0.5f);
}

TEST_F(CharacterAnimatorTest, DeathAndVictoryDrawEachOfFiveVariants) {
    // A fixed seed makes the draws the same on each run. With five equally likely variants, 200
    // draws would leave one out with a chance of about 2e-19.
    engine::Random::SetSeed(5);
    engine::Animator& a = AddModel();
    std::set<float> deaths, wins;
    for (int i = 0; i < 200; ++i) {
        character.PlayDie();
        EXPECT_TRUE(a.GetBool("Dead"));
        deaths.insert(a.GetFloat("randomValue"));
        character.PlayWin();
        wins.insert(a.GetFloat("randomValue"));
    }
    // Comparing whole sets also rejects a value outside 0 to 4 or a fraction. Exact comparison is
    // sound here because small whole numbers have exact float values.
    EXPECT_EQ(deaths, (std::set<float>{0, 1, 2, 3, 4}));
    EXPECT_EQ(wins, (std::set<float>{0, 1, 2, 3, 4}));
    character.PlayRevive();
    EXPECT_FALSE(a.GetBool("Dead"));
    // The character is killed again so that PlayIdleReset has a Dead flag to clear. PlayRevive had
    // already cleared the first one.
    character.PlayDie();
    character.PlayIdleReset();
    EXPECT_FALSE(a.GetBool("Dead"));
}

TEST_F(CharacterAnimatorTest, WinTurnsTheCombatLayerOffAndPlaysTheWinState) {
    engine::Animator& a = AddModel();
    character.TurnOnCombatMode();
    EXPECT_EQ(a.GetLayerWeight(CharacterAnimator::kCombatLayer), 1);
    character.PlayWin();
    EXPECT_EQ(a.GetLayerWeight(CharacterAnimator::kCombatLayer), 0);
    // No frame has run since PlayWin, so the state must be started directly and not through a
    // blend.
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Win"));
    // PlayWin already left the layer at 0. Turning it on again is what gives ChangeNormalMode
    // something to switch off.
    character.TurnOnCombatMode();
    character.ChangeNormalMode();
    EXPECT_EQ(a.GetLayerWeight(CharacterAnimator::kCombatLayer), 0);
}

TEST_F(CharacterAnimatorTest, StateCallsStartTheirStates) {
    engine::Animator& a = AddModel();
    character.PlayKnockback();
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Knockback"));
    character.PlayTug();
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Tug"));
    character.PlayActionRPS();
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("ActionRPS"));
    character.PlayRPSHornor(0.2f);
    // This call and PlayIdle below take a fade time, so the new state is the next one while the
    // blend runs and not yet the current one.
    EXPECT_TRUE(a.GetNextStateInfo(0).IsName("RPSHorror"));
    // Half a second of frames outlasts the 0.2 s fade, so the following blend starts from a
    // settled state.
    Frames(30);
    character.PlayIdle(0.3f);
    EXPECT_TRUE(a.GetNextStateInfo(0).IsName("Ground"));
}

}  // namespace
}  // namespace Game
