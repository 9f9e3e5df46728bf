// The contestant graph's contract with game code: every parameter, state and layer that
// CharacterAnimator and the mini-games name exists and drives the state it should; a figure at
// rest reads VelocityZ 0 and stands in its idle; a dead figure swings no attack; the hit frames
// are heard the same whether or not the figure is drawn.
#include "content/characters/contestant_graph.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/characters/clips.h"
#include "content/characters/contestant_clips.h"
#include "content/characters/contestant_skins.h"
#include "content/characters/skeleton.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/rig.h"
#include "game/characters/character_animator.h"
#include "game/characters/hash_dictionary.h"
#include "support/render_fixture.h"

namespace content {
namespace {

using engine::Animator;
using engine::ParameterType;

// Counts the hit frames that reach the model.
struct HitCounter final : engine::Component, engine::AnimationEventListener {
    int hits = 0;
    void OnAnimationEvent(const engine::AnimationEvent& e) override {
        // Matches on the event's name, so other events in the clips leave the count alone.
        if (e.name == kDealDamageEvent) ++hits;
    }
};

// Plain pointers into the world, which owns the objects. Copies refer to the same figure, and none
// may be used once the world has dropped it.
struct Contestant {
    Game::CharacterAnimator* character;
    Animator* animator;
    HitCounter* hits;
    // Reports the state being entered while a cross-fade runs, and the current state otherwise; an
    // empty next name is read as no fade. Halfway from Ground to Jump this gives "Jump", so a test
    // need not wait for the fade to end. The name is copied into a string of its own.
    std::string State(int layer = 0) const {
        const engine::AnimatorStateInfo next = animator->GetNextStateInfo(layer);
        return std::string(next.name.empty() ? animator->GetCurrentStateInfo(layer).name
                                             : next.name);
    }
};

Contestant MakeContestant(engine::World& world, engine::Vec3 at = engine::Vec3(0)) {
    engine::World::BuildScope build(world);
    engine::GameObject& node = world.CreateObject("Character");
    node.transform().SetPosition(at);
    // The character component sits on the parent node and the Animator on the child model, so the
    // two are fetched from different objects. The counter goes on the model beside the Animator,
    // where the animation events are delivered.
    auto& character = node.AddComponent<Game::CharacterAnimator>();
    engine::GameObject& model = world.CreateObject("Skin", &node.transform());
    BuildSkinModel(model, ContestantSkins()[0]);
    auto& hits = model.AddComponent<HitCounter>();
    return {&character, model.GetComponent<Animator>(), &hits};
}

class ContestantGraphTest : public engine::testing::EngineTest {
protected:
    // Base classes are constructed before members, so the fixture is ready when this initializer
    // calls world(). Each test gets a new fixture and with it a new figure.
    Contestant c = MakeContestant(world());
};

TEST(ContestantGraph, OffersEveryNameThatGameCodeUses) {
    const engine::AnimationGraph& g = *ContestantGraph();
    const struct {
        const char* name;
        ParameterType type;
    } parameters[] = {
        {"VelocityZ", ParameterType::Float},     {"ClimbY", ParameterType::Float},
        {"randomValue", ParameterType::Float},   {"MoveMotion", ParameterType::Float},
        {"HoldingMotion", ParameterType::Float}, {"Weapon", ParameterType::Float},
        {"Pushing", ParameterType::Float},       {"Jumping", ParameterType::Bool},
        {"Climbing", ParameterType::Bool},       {"Dead", ParameterType::Bool},
        {"Sitting", ParameterType::Bool},        {"IsHolding", ParameterType::Bool},
        {"Block", ParameterType::Trigger},       {"Falldown", ParameterType::Trigger},
        {"Attack", ParameterType::Trigger},
    };
    for (const auto& p : parameters) {
        // A missing name gives a negative index. The ASSERT has to stop the test here, because -1
        // cast to size_t would index far outside the parameters.
        const int i = g.FindParameter(p.name);
        ASSERT_GE(i, 0) << p.name;
        EXPECT_EQ(g.parameters()[static_cast<size_t>(i)].type, p.type) << p.name;
    }
    // Checks the hash route as well as the names: a dictionary entry whose hash differs from that
    // of the graph's parameter would set nothing the graph reads, even though the name lookups
    // above pass.
    for (int hash : {Game::HashDictionary::velocityZ, Game::HashDictionary::climbY,
                     Game::HashDictionary::jumping, Game::HashDictionary::climbing,
                     Game::HashDictionary::dead, Game::HashDictionary::sit,
                     Game::HashDictionary::IsHolding, Game::HashDictionary::HoldingMotion}) {
        bool found = false;
        for (const auto& p : g.parameters()) found = found || p.hash == hash;
        EXPECT_TRUE(found) << "a hash of the dictionary names no parameter: " << hash;
    }
    const engine::AnimationLayer& base = g.layers()[0];
    for (const char* state : {"Ground", "Win", "Knockback", "Tug", "ActionRPS", "RPSHorror"})
        EXPECT_GE(base.FindState(state), 0) << state;
    EXPECT_EQ(base.defaultState(), base.FindState("Ground"));
    // The layer constant is used as an index on the next line, so the count must be strictly
    // greater than it.
    ASSERT_GT(g.layers().size(), static_cast<size_t>(Game::CharacterAnimator::kCombatLayer));
    const engine::AnimationLayer& combat = g.layers()[Game::CharacterAnimator::kCombatLayer];
    EXPECT_EQ(combat.name(), "Combat");
    EXPECT_EQ(combat.defaultWeight(), 0) << "combat mode is off until turned on";
}

// Each case acts on a figure of its own, so no trigger or parameter left by one case can help or
// spoil the next. The layer in the table matters: the same call may leave the other layers in
// their default states.
TEST_F(ContestantGraphTest, EachNameDrivesItsState) {
    const struct {
        const char* what;
        std::function<void(Contestant&)> act;
        int layer;
        const char* state;
    } cases[] = {
        {"jumping", [](Contestant& f) { f.character->SetJumping(true); }, 0, "Jump"},
        {"climbing", [](Contestant& f) { f.character->SetClimbing(true); }, 0, "Climb"},
        {"dying", [](Contestant& f) { f.character->PlayDie(); }, 0, "Die"},
        {"reviving",
         [](Contestant& f) {
             // The figure has to be in its death before it can be revived, and no frame passes
             // inside this callback, so the animator is stepped by hand for two half seconds
             // first.
             f.character->PlayDie();
             f.animator->Evaluate(0.5f);
             f.animator->Evaluate(0.5f);
             f.character->PlayRevive();
         },
         0, "Revive"},
        {"sitting", [](Contestant& f) { f.character->PlaySitting(); }, 0, "Sit"},
        {"pushing still", [](Contestant& f) { f.animator->SetFloat("Pushing", 1); }, 0, "PushIdle"},
        {"pushing on",
         [](Contestant& f) {
             // Pushing alone gives PushIdle, as in the case above; adding forward speed is what
             // selects Push.
             f.animator->SetFloat("Pushing", 1);
             f.character->SetVelocityZ(0.8f);
         },
         0, "Push"},
        {"knocked down", [](Contestant& f) { f.animator->SetTrigger("Falldown"); }, 0, "Falldown"},
        {"spinning attack",
         [](Contestant& f) {
             // The Weapon value decides which layer answers the Attack trigger: 2 swings on the
             // base layer as AttackSpin, while 1 in the next case swings on the combat layer as
             // Attack. Set it before the trigger, so that the choice is made with the right value.
             f.animator->SetFloat("Weapon", 2);
             f.animator->SetTrigger("Attack");
         },
         0, "AttackSpin"},
        {"slashing attack",
         [](Contestant& f) {
             f.character->TurnOnCombatMode();
             f.animator->SetFloat("Weapon", 1);
             f.animator->SetTrigger("Attack");
         },
         1, "Attack"},
        {"block", [](Contestant& f) { f.character->PlayBlock(); }, 1, "Block"},
        {"holding", [](Contestant& f) { f.character->SetHolding(true); }, 2, "Holding"},
        {"winning", [](Contestant& f) { f.character->PlayWin(); }, 0, "Win"},
        {"knock-back", [](Contestant& f) { f.character->PlayKnockback(); }, 0, "Knockback"},
        {"tug", [](Contestant& f) { f.character->PlayTug(); }, 0, "Tug"},
        {"hand game", [](Contestant& f) { f.character->PlayActionRPS(); }, 0, "ActionRPS"},
        {"fright", [](Contestant& f) { f.character->PlayRPSHornor(0.2f); }, 0, "RPSHorror"},
    };
    for (const auto& k : cases) {
        Contestant f = MakeContestant(world());
        // Two frames let the new figure settle in its default state before the act; the three
        // after it are enough for the transition to begin, which is all that State needs.
        Frames(2);
        k.act(f);
        Frames(3);
        EXPECT_EQ(f.State(k.layer), k.state) << k.what;
    }
}

// Every case enters a state for half a second, undoes it, and expects the base layer to be back on
// the ground. The knock-back has an empty undo because it must end by itself.
TEST_F(ContestantGraphTest, LeavingAStateGoesBackToTheGround) {
    const struct {
        const char* what;
        std::function<void(Contestant&)> on, off;
    } cases[] = {
        {"landing", [](Contestant& f) { f.character->SetJumping(true); },
         [](Contestant& f) { f.character->SetJumping(false); }},
        {"off the ladder", [](Contestant& f) { f.character->SetClimbing(true); },
         [](Contestant& f) { f.character->SetClimbing(false); }},
        {"off the seat", [](Contestant& f) { f.character->PlaySitting(); },
         [](Contestant& f) { f.character->StopSitting(); }},
        {"after a knock-back", [](Contestant& f) { f.character->PlayKnockback(); },
         [](Contestant&) {}},
        {"revived", [](Contestant& f) { f.character->PlayDie(); },
         [](Contestant& f) { f.character->PlayRevive(); }},
        {"stopped pushing", [](Contestant& f) { f.animator->SetFloat("Pushing", 1); },
         [](Contestant& f) { f.animator->SetFloat("Pushing", 0); }},
    };
    for (const auto& k : cases) {
        Contestant f = MakeContestant(world());
        Frames(2);
        k.on(f);
        RunSeconds(0.5);
        k.off(f);
        // Long enough for one-shot states to play out: a revived figure passes through Revive
        // before it reaches Ground.
        RunSeconds(2.5);
        EXPECT_EQ(f.State(), "Ground") << k.what;
    }
}

TEST_F(ContestantGraphTest, ACarriedParcelGoesUpOverTheHeadWhileTheLegsRun) {
    const engine::Rig& rig = *c.animator->gameObject().GetComponent<engine::Rig>();
    // Read anew at each call, unlike the head height below, which is taken once before anything
    // moves and serves as a fixed mark for both comparisons.
    auto handHeight = [&] { return rig.FindBone(bones::kRightHand)->position().y; };
    const float head = rig.FindBone(bones::kHead)->position().y;
    c.character->SetHolding(true);
    c.character->SetHoldingMotion(1);
    // Full forward speed and the carrying pose are asked for together, so the test shows that
    // layer 2 raises the arms while layer 0 stays in Ground.
    c.character->SetVelocityZ(1);
    RunSeconds(1);
    EXPECT_EQ(c.State(2), "Holding");
    EXPECT_GT(handHeight(), head) << "the hands hold it up";
    EXPECT_EQ(c.State(0), "Ground") << "the body runs on";
    c.character->SetHolding(false);
    RunSeconds(1);
    EXPECT_LT(handHeight(), head) << "the arms come down again";
}

TEST_F(ContestantGraphTest, AtRestVelocityZReadsZeroAndTheIdlePlays) {
    Frames(2);
    EXPECT_EQ(c.character->GetVelocityZ(), 0.0f);
    c.character->SetVelocityZ(1);
    RunSeconds(1);
    // The figure must first have run, or the check below would only repeat the one made at the
    // start. A value that merely decays towards zero would leave a remainder and fail the exact
    // comparison.
    c.character->SetVelocityZ(0);
    RunSeconds(1);
    EXPECT_EQ(c.character->GetVelocityZ(), 0.0f) << "exactly zero, not nearly";
    // The pose is the idle clip's alone: no stride of the walk is mixed in.
    const engine::Rig& rig = *c.animator->gameObject().GetComponent<engine::Rig>();
    const ContestantClips& clips = SharedContestantClips();
    const engine::AnimatorStateInfo info = c.animator->GetCurrentStateInfo();
    ASSERT_TRUE(info.IsName("Ground"));
    // Starts from the bind pose, so the expected rotation is still defined if the idle clip has no
    // track for this bone.
    engine::BonePose idle =
        HumanoidSkeleton()->bone(HumanoidSkeleton()->FindBone(bones::kLeftUpperLeg)).bind;
    // The normalized time counts whole loops too, and only its fraction is a place in the clip:
    // 3.25 becomes 0.25, which in a clip of 2 seconds is the moment at 0.5 s.
    const float t = static_cast<float>(info.normalizedTime - std::floor(info.normalizedTime));
    if (const engine::BoneTrack* track = clips.idle->FindTrack(bones::kLeftUpperLeg))
        engine::AnimationClip::SampleTrack(*track, t * clips.idle->length(), idle);
    const engine::Quat shown = rig.FindBone(bones::kLeftUpperLeg)->localRotation();
    // The inverse of the expected rotation times the shown one is the turn left between them, and
    // its angle may be at most half a degree.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(idle.rotation) * shown)), 0, 0.5f);
}

TEST_F(ContestantGraphTest, ADeadFigurePlaysNoAttackNowOrAfterItsRevive) {
    // Combat mode is on before the death, so a swing on that layer would be free to show if death
    // did not hold it back.
    c.character->TurnOnCombatMode();
    c.animator->SetFloat("Weapon", 1);
    c.character->PlayDie();
    RunSeconds(0.5);
    // Weapons 1 and 2 cover both routes of an attack, the combat layer and the base layer.
    // Falldown and Block are fired as well, since they could also pull the figure out of its
    // death.
    for (float weapon : {1.0f, 2.0f}) {
        c.animator->SetFloat("Weapon", weapon);
        c.animator->SetTrigger("Attack");
        c.animator->SetTrigger("Falldown");
        c.character->PlayBlock();
        RunSeconds(1);
        EXPECT_EQ(c.State(0), "Die") << "weapon " << weapon;
        EXPECT_NE(c.State(1), "Attack") << "weapon " << weapon;
        EXPECT_NE(c.State(1), "Block") << "weapon " << weapon;
    }
    EXPECT_EQ(c.hits->hits, 0);
    c.character->PlayRevive();
    RunSeconds(2);
    // A trigger still pending from the time of death would be used up after the revive and raise
    // this count.
    EXPECT_EQ(c.hits->hits, 0) << "no attack was kept for after the revive";
    EXPECT_EQ(c.State(0), "Ground");

    // The loop above left Weapon at 2, so this swing is the spin on the base layer.
    c.animator->SetTrigger("Attack");
    RunSeconds(1.5);
    EXPECT_EQ(c.hits->hits, 1) << "alive again, it swings";
}

TEST_F(ContestantGraphTest, EverySwingHasOneHitFrame) {
    c.character->TurnOnCombatMode();
    for (int weapon = 0; weapon < 5; ++weapon) {
        c.animator->SetFloat("Weapon", static_cast<float>(weapon));
        // The count is taken afresh for each weapon, so a swing with no hit frame and one with two
        // both fail, and the message names the weapon.
        const int before = c.hits->hits;
        c.animator->SetTrigger("Attack");
        RunSeconds(1.5);
        EXPECT_EQ(c.hits->hits, before + 1) << "weapon " << weapon;
    }
}

class ContestantDrawnTest : public engine::testing::RenderTest {};

TEST_F(ContestantDrawnTest, HitFramesFireTheSameWhetherDrawnOrNot) {
    AddCamera(engine::Vec3(0, 1.2f, 5), engine::Vec3(0, 1, 0));
    AddSun(engine::Vec3(45, 30, 0));
    Contestant seen = MakeContestant(world());
    Contestant unseen = MakeContestant(world(), engine::Vec3(0, 0, -200));  // far behind
    Contestant hidden = MakeContestant(world(), engine::Vec3(1, 0, 0));
    // Stands near the origin, in front of the camera, but with its renderer off. Together with the
    // distant figure this covers two separate reasons for a mesh not being drawn.
    hidden.animator->gameObject().GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    for (Contestant* f : {&seen, &unseen, &hidden}) {
        f->character->TurnOnCombatMode();
        f->animator->SetFloat("Weapon", 3);
    }
    for (int i = 0; i < 4; ++i) {
        for (Contestant* f : {&seen, &unseen, &hidden}) f->animator->SetTrigger("Attack");
        // Each round must be long enough for the swing to pass its hit frame and accept the next
        // trigger, or the four attacks would not give four hits.
        RunSeconds(0.9);
    }
    // Shows that something was really drawn; without it the three counts could agree in a run
    // where no figure was on screen.
    EXPECT_GT(renderer().stats().drawCalls, 0);
    EXPECT_EQ(seen.hits->hits, 4);
    EXPECT_EQ(unseen.hits->hits, seen.hits->hits);
    EXPECT_EQ(hidden.hits->hits, seen.hits->hits);
}

}  // namespace
}  // namespace content
