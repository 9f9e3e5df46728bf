/*
 * Checks that the NPC template yields a complete character and that reviving it dresses it and
 * shows it. The test makes one instance, looks at the components and sounds on the root and on the
 * character's node, then revives it and runs a few frames for the skin to arrive. It then hides
 * the skin, as a death would, and revives again. The order matters, since the later checks use the
 * skin that the first revive brought.
 */
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/characters/npc_template.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_die.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/character_sfx.h"
#include "game/characters/character_skin.h"
#include "game/shell/ui/ui_healthbar.h"
#include "tests/game/shell/shell_fixture.h"

namespace content::testing {
namespace {

class NpcTemplateTest : public Game::testing::ShellTest {
protected:
    // The base fixture is built first, so the engine is there to take the catalogue, and the
    // templates are registered before a test body asks for one.
    NpcTemplateTest() { RegisterCatalogue(engine); }
};

TEST_F(NpcTemplateTest, AnNpcIsABrainOverACharacterNodeAndPutsOnASkinThatAnimates) {
    engine::GameObject& root = engine::Instantiate(*assets().LoadTemplate(kNpcTemplate));
    Game::AI* ai = root.GetComponent<Game::AI>();
    // ASSERT is used where the next lines go through the pointer, so a missing part ends the test
    // in place of a crash; EXPECT lets the remaining parts be checked as well.
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(root.GetComponent<Game::AIAvoidance>(), nullptr);
    // The brain sits on the root and the body on this node, so the lookups below would fail if
    // made on the root.
    engine::GameObject& node = ai->character().gameObject();
    EXPECT_EQ(node.transform().parent(), &root.transform()) << "the node is the root's child";
    EXPECT_EQ(node.layer(), Game::Character::kLayerAlive);
    EXPECT_NE(node.GetComponent<engine::CharacterMotor>(), nullptr);
    EXPECT_NE(node.GetComponent<Game::CharacterKC>(), nullptr);
    EXPECT_NE(node.GetComponent<Game::CharacterAnimator>(), nullptr);
    EXPECT_NE(node.GetComponent<Game::CharacterRenderer>(), nullptr);
    EXPECT_NE(node.GetComponent<Game::CharacterDie>(), nullptr);
    EXPECT_NE(node.GetComponent<Game::CharacterFallDetector>(), nullptr);
    ASSERT_NE(node.GetComponent<Game::CharacterSfx>(), nullptr);
    EXPECT_TRUE(node.GetComponent<Game::CharacterSfx>()->_sfxFootsteps) << "footsteps";
    EXPECT_TRUE(node.GetComponent<Game::CharacterSfx>()->_sfxJump) << "the jump";
    EXPECT_EQ(node.GetComponent<Game::CharacterFallDetector>()->sfx.size(), 2u) << "falls";
    // The exact size is asserted first, because the next line reads element 0.
    ASSERT_EQ(node.GetComponent<Game::CharacterDie>()->_sfx.size(), 1u);
    EXPECT_TRUE(node.GetComponent<Game::CharacterDie>()->_sfx[0]) << "the death";
    EXPECT_LE(node.GetComponent<engine::CapsuleCollider>()->radius(), 0.37f);
    EXPECT_TRUE(ai->_characterFoward->IsChildOf(node.transform()));
    ASSERT_NE(ai->aim(), nullptr);
    EXPECT_FALSE(ai->aim()->activeSelf()) << "hidden until caught";
    ASSERT_NE(ai->health(), nullptr);
    EXPECT_FALSE(ai->health()->activeSelf());
    EXPECT_NE(ai->health()->GetComponent<Game::UIHealthbar>(), nullptr);
    // Until it is revived, a new NPC stays in Stop.
    EXPECT_EQ(ai->state(), Game::AI::State::Stop);

    ai->character().Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    // The skin is not there as soon as Revive returns, so frames are run before it is looked for.
    Frames(3);
    const auto* skin = node.GetComponentInChildren<Game::CharacterSkin>();
    ASSERT_NE(skin, nullptr) << "a random NPC skin arrived";
    EXPECT_NE(ai->character().animator()->animator(), nullptr) << "and it is animated";
    // Death and revive find the model as the node's second child.
    ASSERT_GE(node.transform().childCount(), 2);
    // Compared by address: the skin found by type must be the very object at index 1, and the
    // assert above keeps that index in range.
    EXPECT_EQ(&node.transform().GetChild(1).gameObject(), &skin->gameObject());
    skin->gameObject().SetActive(false);  // as a ragdoll death leaves it
    ai->character().Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    // One frame is enough here, as the skin already exists and just has to be switched on again.
    Frames(1);
    EXPECT_TRUE(skin->gameObject().activeSelf()) << "the revive shows the model again";
}

}  // namespace
}  // namespace content::testing
