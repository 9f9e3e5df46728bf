#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/audio/audio_config.h"
#include "game/characters/character_attack.h"
#include "game/characters/character_knockback.h"
#include "game/characters/character_melee.h"
#include "game/characters/character_ragdoll.h"
#include "game/characters/character_sfx.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class CharacterPartsTest : public ContestantTest {};

TEST_F(CharacterPartsTest, FallDetectorKillsOnlyBeyondItsThreshold) {
    struct Case {
        const char* name;
        float drop;  // metres from the ledge to the ground below
        bool dies;
    } cases[] = {{"a 9 m drop is survived", 9, false}, {"a 10.5 m drop kills", 10.5f, true}};
    for (const Case& k : cases) {
        // Both slabs hang under one object, so a single Destroy clears the scene before the next
        // case builds its own.
        engine::GameObject& set = world().CreateObject(k.name);
        Slab({0, 0, 0}, {4, 1, 4}).transform().SetParent(&set.transform());
        Slab({0, -k.drop, 0}, {60, 1, 60}, "Below").transform().SetParent(&set.transform());
        Contestant c = Spawn({0, 0, 0});
        Settle(c);
        int deaths = 0;
        c.character->eventDie.Add(
            DIderazodu::Delegate<>::Lambda(&deaths, 0, [&deaths] { ++deaths; }));
        CharacterKCInputAI walk{{0, 0, 1}, {0, 0, 1}, false};
        // Three seconds cover the 2 m walk to the edge and the whole fall, which takes about 0.84
        // s for 10.5 m under g = 30.
        for (int i = 0; i < 180; ++i) {
            c.controller->SetInputs(walk);
            Frames(1);
        }
        // Shows that the contestant really went over the edge. Otherwise the survival case could
        // pass without a fall.
        EXPECT_NEAR(c.position().y, -k.drop, 0.05f) << k.name << ": down below";
        EXPECT_EQ(deaths, k.dies ? 1 : 0) << k.name;
        engine::Destroy(set);
        engine::Destroy(*c.root);
        Frames(1);
    }
}

TEST_F(CharacterPartsTest, AFallKillsOnceAndReviveRearms) {
    Slab({0, -200, 0}, {60, 1, 60}, "FarBelow");
    Contestant c = Spawn({0, 0, 0});
    auto& detector = *c.node->GetComponent<CharacterFallDetector>();
    int deaths = 0;
    c.character->eventDie.Add(DIderazodu::Delegate<>::Lambda(&deaths, 0, [&deaths] { ++deaths; }));
    RunSeconds(1.5);  // about 30 m of fall: a long way past the threshold
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(detector.isKill);

    // There is no floor at y = 0, so the revived contestant drops again at once. A second death
    // needs both the cleared isKill and a fall height measured afresh from the new position.
    c.character->Revive({0, 0, 0}, engine::kIdentity);
    EXPECT_FALSE(detector.isKill);
    EXPECT_NEAR(detector.groundY(), 0, 1e-4f) << "measured from the revive point";
    RunSeconds(1.5);
    EXPECT_EQ(deaths, 2) << "killed again by the next fall";
}

// Stands for an NPC brain: a component that the slide switches off and on again.
struct Brain final : engine::Component {};

TEST_F(CharacterPartsTest, KnockbackSlidesFlatDecaysAndHandsBackTheBrain) {
    Slab({0, 0, 0}, {400, 1, 400});
    Contestant c = Spawn({0, 0, 0});
    Brain& brain = c.root->AddComponent<Brain>();
    auto& knockback = c.root->AddComponent<CharacterKnockback>();
    // The slide switches off whatever component is set here and switches it on again when it
    // stops.
    knockback._AI = &brain;
    Settle(c);
    const float startY = c.position().y;
    int completions = 0;

    knockback.AddForce({10, 5, 0}, [&completions] { ++completions; });
    EXPECT_FALSE(brain.enabled()) << "the brain rests while sliding";
    EXPECT_EQ(knockback.velocity().y, 0) << "only horizontal";
    // Read after AddForce and used as a ratio, so the check holds whether or not the slide has
    // already taken its first step.
    const float v0 = knockback.velocity().x;
    Frames(1);
    // Drag 1 over a frame of 1/60 s leaves 1 - 1/60 = 59/60 of the speed.
    EXPECT_NEAR(knockback.velocity().x / v0, 59.0f / 60, 1e-4f) << "drag 1 at 60 frames a second";
    EXPECT_NEAR(c.position().y, startY, 0.02f);

    RunSeconds(12);  // 10 (59/60)^n reaches 0.001 after about 550 frames
    EXPECT_FALSE(knockback.sliding());
    EXPECT_LE(std::hypot(knockback.velocity().x, knockback.velocity().z),
              CharacterKnockback::kStopSpeed);
    EXPECT_TRUE(brain.enabled());
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(c.position().x, 10 * 59.0f / 60, 0.05f) << "v0 (1 - drag dt) / drag metres in all";
}

TEST_F(CharacterPartsTest, APushDuringASlideRestartsItWithTheSum) {
    Slab({0, 0, 0}, {400, 1, 400});
    Contestant c = Spawn({0, 0, 0});
    auto& knockback = c.root->AddComponent<CharacterKnockback>();
    Settle(c);
    int first = 0, second = 0;
    knockback.AddForce({4, 0, 0}, [&first] { ++first; });
    Frames(1);
    const float left = knockback.velocity().x;
    knockback.AddForce({0, 0, 3}, [&second] { ++second; });
    // The new slide has already taken its first step, on the summed velocity.
    EXPECT_NEAR(knockback.velocity().z / knockback.velocity().x, 3 / left, 1e-4f);
    RunSeconds(12);
    // The second push replaces the first slide together with its callback, so the first is dropped
    // and not called early.
    EXPECT_EQ(first, 0) << "the dropped slide never completes";
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

// Stands for a mini-game's fighter: notes each strike the hit frame brings it.
struct Fighter final : engine::Component, ICharacterMeleeHit, ICharacterMeleeKill {
    std::vector<std::string>* log = nullptr;
    void DealDamage() override { log->push_back("damage"); }
    void KillTarget() override { log->push_back("kill"); }
};

TEST_F(CharacterPartsTest, TheHitFrameReachesTheFightersOnTheCharacterNodeOnly) {
    std::vector<std::string> log, above;
    Contestant c = Spawn({0, 0, 0});
    engine::GameObject& model = world().CreateObject("Model", &c.node->transform());
    engine::GameObject& armature = world().CreateObject("Armature", &model.transform());
    // The attack sits two levels below the character node, so it has to search upward through the
    // model to find the fighter.
    auto& attack = armature.AddComponent<CharacterAttack>();
    c.root->AddComponent<Fighter>().log = &above;  // above the node: not looked at
    Frames(1);

    attack.OnAnimationEvent({0.3f, "DealDamage"});
    EXPECT_TRUE(log.empty()) << "no fighter on the character node yet";

    c.node->AddComponent<Fighter>().log = &log;
    attack.OnAnimationEvent({0.3f, "Footstep"});
    EXPECT_TRUE(log.empty()) << "other clip events are not hits";
    attack.OnAnimationEvent({0.3f, "DealDamage"});
    // The order matters: the damage is dealt before the kill.
    EXPECT_EQ(log, (std::vector<std::string>{"damage", "kill"}));

    // A skin whose animator sits on the model itself, right under the node.
    log.clear();
    model.AddComponent<CharacterAttack>().OnAnimationEvent({0.3f, "DealDamage"});
    EXPECT_EQ(log, (std::vector<std::string>{"damage", "kill"}));
    EXPECT_TRUE(above.empty()) << "the contestant's root is never struck for the node";
}

TEST_F(CharacterPartsTest, ARagdollRidesTheAnimationUntilItExplodesIntoLooseParts) {
    Slab({0, 0, 0}, {30, 1, 30});
    engine::GameObject& model = world().CreateObject("Ragdoll");
    model.transform().SetPosition({0, 1, 0});
    std::vector<engine::GameObject*> limbs;
    engine::Transform* parent = &model.transform();
    for (int i = 0; i < 3; ++i) {  // a chain of limbs, each under the one before
        engine::GameObject& limb = world().CreateObject("Limb", parent);
        // Limbs are placed relative to the one before, each 0.3 higher. From the model at y = 1
        // they stand at 1.3, 1.6 and 1.9.
        limb.transform().SetLocalPosition({i == 0 ? 0.3f : 0, 0.3f, 0});
        limb.AddComponent<engine::BoxCollider>()._size = engine::Vec3(0.2f);
        limb.AddComponent<engine::Rigidbody>();
        limbs.push_back(&limb);
        parent = &limb.transform();
    }
    auto& ragdoll = model.AddComponent<CharacterRagdoll>();
    Frames(1);
    // Collecting the parts also makes their bodies kinematic and turns their colliders off, which
    // the loop below checks.
    ragdoll.GetParts();
    ASSERT_EQ(ragdoll._parts.size(), 3u);
    for (const auto& part : ragdoll._parts) {
        EXPECT_TRUE(part.rigidbody->isKinematic()) << "parts follow the animation";
        EXPECT_FALSE(part.collider->enabled());
    }
    Frames(30);
    EXPECT_NEAR(limbs[2]->transform().position().y, 1.9f, 1e-3f) << "nothing falls meanwhile";

    ragdoll.Explode();
    Frames(90);
    for (engine::GameObject* limb : limbs) {
        // Exploding breaks up the chain: limbs that hung under one another become direct children
        // of the model, so a falling part no longer drags the next one with it.
        EXPECT_EQ(limb->transform().parent(), &model.transform()) << "loose, under the model";
        EXPECT_FALSE(limb->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_TRUE(limb->GetComponent<engine::Collider>()->enabled());
        const engine::Vec3 p = limb->transform().position();
        // A limb is a cube of 0.2, so one lying flat has its centre near 0.1. The range from 0.05
        // to 0.8 accepts tilted or stacked parts but not ones that hang in the air or sink through
        // the floor.
        EXPECT_LT(p.y, 0.8f) << "it fell to the floor";
        EXPECT_GT(p.y, 0.05f) << "and lies on it";
    }
    const float spread =
        glm::distance(limbs[0]->transform().position(), limbs[2]->transform().position());
    EXPECT_GT(spread, 0.2f) << "the parts flew apart";

    std::vector<std::string> log;
    engine::GameObject& fighter = world().CreateObject("Fighter Node");
    fighter.AddComponent<Fighter>().log = &log;
    model.transform().SetParent(&fighter.transform());
    ragdoll.OnAnimationEvent({0.2f, "DealDamage"});
    // The fighter would accept a kill as well, but a ragdoll's swing brings damage alone, unlike
    // the hit frame of CharacterAttack.
    EXPECT_EQ(log, std::vector<std::string>{"damage"}) << "its swing reaches the fighter above";
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

TEST_F(CharacterPartsTest, FootstepsSoundOnlyAboveTheirSpeedOnTheGround) {
    struct Case {
        const char* name;
        float speed;  // metres per second
        bool audible;
    } cases[] = {{"a slow shuffle is silent", 0.4f, false}, {"a walk is heard", 0.6f, true}};
    Slab({0, 0, 0}, {200, 1, 200});
    // The sound component keeps a pointer to this, so it is declared outside the loop and outlives
    // the contestants.
    DIderazodu::AudioConfig steps;
    // 2205 samples at 22050 a second make a clip of 0.1 s, built in memory so that no sound file
    // is needed.
    steps._clip = engine::AudioClip::FromFloat("Steps", 1, 22050, std::vector<float>(2205, 0.1f));
    for (const Case& k : cases) {
        Contestant c = Spawn({0, 0, 0}, k.name);
        auto& sfx = c.node->AddComponent<CharacterSfx>();
        sfx._sfxFootsteps = &steps;
        Settle(c);
        EXPECT_FALSE(sfx.footstepsAudible()) << k.name << ": standing";
        // Lowering the cap on ground speed is how the walk is set to 0.4 or 0.6 m/s. The two cases
        // enclose the speed at which steps become audible.
        c.controller->_stableMoveSpeedMax = k.speed;
        for (int i = 0; i < 30; ++i) {
            c.controller->SetInputs(CharacterKCInputAI{{0, 0, 1}, {0, 0, 1}, false});
            Frames(1);
        }
        EXPECT_EQ(sfx.footstepsAudible(), k.audible) << k.name;
        c.controller->SetInputs(CharacterKCInputAI{{0, 0, 1}, {0, 0, 1}, true});
        Frames(6);
        // The contestant still moves forward here, so for the faster case it is the loss of ground
        // that silences the steps.
        EXPECT_FALSE(sfx.footstepsAudible()) << k.name << ": in the air";
        engine::Destroy(*c.root);
        Frames(1);
    }
}

}  // namespace
}  // namespace Game::testing
