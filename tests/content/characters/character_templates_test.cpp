// The contestants' templates in the catalogue: every skin, guard and effect builds without a
// fault; each skin keeps to the figure's budget and has its cloth; one-shot effects clear
// themselves away while a booster's look stays; the guard's graph picks its pose and recoils.
#include <gtest/gtest.h>

#include "content/characters/contestant_skins.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "game/characters/character_skin.h"
#include "support/engine_fixture.h"

namespace content {
namespace {

// googletest makes a new fixture for each test, so the templates are registered afresh with that
// test's engine.
class CharacterTemplates : public engine::testing::EngineTest {
protected:
    CharacterTemplates() {
        RegisterSkinModels(engine.assets());
        RegisterGuardModels(engine.assets());
        RegisterEffects(engine.assets());
    }
    // Throws with the path when a template is missing. It returns a reference, so it can't use a
    // fatal assertion, and googletest reports the exception as a failure of the test.
    engine::GameObject& Make(std::string_view path) {
        const engine::Template* t = engine.assets().LoadTemplate(path);
        if (!t) throw std::runtime_error(fmt::format("no template {}", path));
        return engine::Instantiate(*t);
    }
};

TEST_F(CharacterTemplates, EverySkinIsAFigureInBudgetWithItsCloth) {
    for (auto list : {ContestantSkins(), GuardSkins()})
        for (const SkinDesign& d : list) {
            // Adds the skin's name to a failure in this loop, which would otherwise not say which
            // design broke.
            SCOPED_TRACE(d.name);
            engine::GameObject& model = Make(SkinModelPath(d.name));
            const auto* renderer = model.GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_LE(renderer->_mesh->data().triangleCount(), 900u);
            EXPECT_EQ(renderer->_mesh->data().subMeshCount(), 2) << "body and cloth: two draws";
            EXPECT_TRUE(renderer->_mesh->skinned());
            // The shadow's copy: one draw of the same bones, well under the figure's triangles.
            ASSERT_NE(renderer->_shadowMesh, nullptr);
            const engine::MeshData& shadow = renderer->_shadowMesh->data();
            EXPECT_EQ(shadow.subMeshCount(), 1);
            EXPECT_TRUE(renderer->_shadowMesh->skinned());
            // The shadow may have at most 60 percent of the figure's triangles: 540 for a figure
            // of 900. Multiplying both sides keeps the check in whole numbers, with no rounding.
            EXPECT_LE(shadow.triangleCount() * 10, renderer->_mesh->data().triangleCount() * 6);
            const engine::Bounds whole = renderer->_mesh->bounds();
            const engine::Bounds coarse = renderer->_shadowMesh->bounds();
            // Compares the extents of the two boxes over the three axes together. Their centres
            // are not compared.
            EXPECT_LT(glm::length(whole.size() - coarse.size()), 0.1f) << "the same outline";
            const auto* skin = model.GetComponent<Game::CharacterSkin>();
            ASSERT_NE(skin, nullptr);
            EXPECT_FALSE(skin->skin.empty());
            // Compares pointers: the cloth must use the very material that is first in the list,
            // not an equal copy.
            EXPECT_EQ(skin->clothMaterial(), skin->skin.front().get()) << "the player's colour";
            EXPECT_NE(model.GetComponent<engine::Animator>(), nullptr);
        }
    EXPECT_EQ(ContestantSkins().size(), 12u);
    EXPECT_EQ(GuardSkins().size(), 2u);
}

TEST_F(CharacterTemplates, OneShotEffectsClearAwayAndBoosterLooksStay) {
    // Held as Refs and not as plain pointers, because five seconds of game time pass before they
    // are used again and an effect could have been destroyed by then. The ASSERT_TRUE checks below
    // rely on this.
    engine::Ref<engine::GameObject> once[] = {&Make(kConfettiEffect), &Make(kPaintBurstEffect),
                                              &Make(kMuzzleFlashEffect)};
    std::vector<engine::Ref<engine::GameObject>> boosters;
    for (const char* b : {"JetPack", "Shoes", "Speed", "Strength", "Hint", "Shield"})
        boosters.emplace_back(&Make(BoosterEffectPath(b)));
    RunSeconds(5);
    for (auto& o : once) {
        ASSERT_TRUE(o);
        // The effect's own object is expected to survive; what has to be gone is its children,
        // which carry the bursts.
        EXPECT_EQ(o->transform().childCount(), 0) << o->name() << ": its bursts are gone";
    }
    for (auto& b : boosters) {
        ASSERT_TRUE(b);
        EXPECT_GT(b->transform().childCount(), 0) << b->name();
    }
}

TEST_F(CharacterTemplates, TheGuardAimsItsRifleAndRecoilsOnEachShot) {
    const struct {
        std::string_view path;
        float pose;
    } guards[] = {{kGuardRifleModel, 0}, {kGuardSniperModel, 1}};
    for (const auto& g : guards) {
        engine::GameObject& guard = Make(g.path);
        engine::Animator& a = *guard.GetComponent<engine::Animator>();
        // Read before a frame has run, so the pose has to come with the template: 0 for the rifle,
        // 1 for the sniper.
        EXPECT_EQ(a.GetFloat("randomValue"), g.pose) << g.path;
        // Stays null if there is no renderer named Rifle or if it has no muzzle child, so one
        // check covers both.
        const engine::Transform* muzzle = nullptr;
        for (const auto* r : guard.GetComponentsInChildren<engine::MeshRenderer>())
            if (r->gameObject().name() == "Rifle") muzzle = r->transform().Find(kMuzzleName);
        EXPECT_NE(muzzle, nullptr) << g.path << ": the shot line starts at its muzzle";
        Frames(2);
        // The second shot shows that the trigger and the state work again after the guard has gone
        // back to aiming.
        for (int shot = 0; shot < 2; ++shot) {
            a.SetTrigger("Shot");
            Frames(3);
            // Three frames after the trigger the graph may still be fading into Shot or may have
            // arrived. During a fade the name is in the next state; afterwards that is empty and
            // the current state has it.
            EXPECT_EQ(a.GetNextStateInfo().name.empty() ? a.GetCurrentStateInfo().name
                                                        : a.GetNextStateInfo().name,
                      "Shot")
                << g.path;
            // One second is enough for the recoil to end and the fade back to Aim to finish, which
            // the next shot starts from.
            RunSeconds(1);
            EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Aim")) << g.path;
        }
    }
}

}  // namespace
}  // namespace content
