// CharacterSkin: the colour that the wearers above a new skin ask for, and the lock that a
// mini-game's UpdateMaterial puts on the cloth.
#include "game/characters/character_skin.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/scene/builder.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "support/engine_fixture.h"

namespace Game {
namespace {

using engine::Material;

// Stands in for a component above a model that answers for its colour. A test sets the rule by
// hand; left alone it is Keep, which leaves the cloth as made.
struct Wearer final : engine::Component, ISkinColorRule {
    SkinColorRule rule = SkinColorRule::Keep;
    SkinColorRule skinColorRule() const override { return rule; }
};

class CharacterSkinTest : public engine::testing::EngineTest {
protected:
    std::shared_ptr<Material> red = Material::Toon(engine::Color(1, 0, 0, 1), "Red");
    std::shared_ptr<Material> green = Material::Toon(engine::Color(0, 1, 0, 1), "Green");
    std::shared_ptr<Material> blue = Material::Toon(engine::Color(0, 0, 1, 1), "Blue");
    std::shared_ptr<Material> gray = Material::Toon(engine::Color(0.5f), "Gray");
    std::shared_ptr<Material> made = Material::Toon(engine::Color(1), "As made");

    // A skin model made under parent: a cloth renderer with the "as made" material.
    CharacterSkin& MakeSkin(engine::Transform* parent) {
        CharacterSkin* skin = nullptr;
        // The scope stays open until the return, so the material, the colour list and the cloth
        // reference are all in place before it closes. Callers read the cloth right after this
        // call without stepping a frame.
        engine::World::BuildScope build(world());
        engine::GameObject& model = world().CreateObject("Skin", parent);
        auto& cloth = model.AddComponent<engine::MeshRenderer>();
        cloth._materials = {made};
        skin = &model.AddComponent<CharacterSkin>();
        // Green leads the list, so the First rule gives "Green", while Random draws from green,
        // red and blue. Gray is kept out of the list and is reached only through defaultSkin.
        skin->skin = {green, red, blue};
        skin->defaultSkin = gray;
        skin->_cloth = engine::Ref<engine::MeshRenderer>(&cloth);
        return *skin;
    }
    // Builds one nested object per rule, outermost first, and returns the innermost, under which a
    // model is then placed. The list needs at least one rule, because the returned transform is
    // that of the last object made.
    engine::Transform& Contestant(std::initializer_list<SkinColorRule> rules) {
        engine::Transform* parent = nullptr;
        for (SkinColorRule r : rules) {
            engine::GameObject& o = world().CreateObject("Level", parent);
            o.AddComponent<Wearer>().rule = r;
            parent = &o.transform();
        }
        return *parent;
    }
};

// Rank decides, not distance: Gray over Random and Random over Gray both end in "Gray". A Keep
// nearer to the model does not hide a First further up, so the player still gets "Green".
TEST_F(CharacterSkinTest, TheHighestRuleAboveTheModelPicksTheCloth) {
    const struct {
        const char* name;
        std::initializer_list<SkinColorRule> rules;
        const char* expected;
    } cases[] = {
        {"nobody asks", {SkinColorRule::Keep}, "As made"},
        {"the player", {SkinColorRule::First, SkinColorRule::Keep}, "Green"},
        {"a loose body over an NPC", {SkinColorRule::Gray, SkinColorRule::Random}, "Gray"},
        {"an NPC inside a loose body", {SkinColorRule::Random, SkinColorRule::Gray}, "Gray"},
        {"a player under a loose body", {SkinColorRule::Gray, SkinColorRule::First}, "Gray"},
    };
    for (const auto& c : cases) {
        CharacterSkin& skin = MakeSkin(&Contestant(c.rules));
        EXPECT_EQ(skin.clothMaterial()->name(), c.expected) << c.name;
    }
    EXPECT_EQ(MakeSkin(nullptr).clothMaterial()->name(), "As made") << "a model standing alone";
}

TEST_F(CharacterSkinTest, AnNpcsBrainAsksForARandomColourAndALooseBodyForGrey) {
    engine::Random::SetSeed(11);
    engine::GameObject* nodeMade = nullptr;
    {
        engine::World::BuildScope build(world());
        engine::GameObject& npc = world().CreateObject("NPC");
        nodeMade = &world().CreateObject("Character", &npc.transform());
        // The AI sits on the root and the Character on its child. A model placed under the child
        // therefore has to find the Random rule two levels above itself.
        npc.AddComponent<AI>()._character = &nodeMade->AddComponent<Character>();
    }
    engine::GameObject& node = *nodeMade;
    std::set<std::string> worn;
    // With three equally likely colours, the chance that 40 draws miss one of them is about 3 *
    // (2/3)^40, well under one in a million. The fixed seed also makes the run repeatable.
    for (int i = 0; i < 40; ++i) {
        CharacterSkin& skin = MakeSkin(&node.transform());
        worn.insert(skin.clothMaterial()->name());
        world().DestroyImmediate(skin.gameObject());
    }
    EXPECT_EQ(worn, (std::set<std::string>{"Green", "Red", "Blue"}));
    // This rule joins on the character node, below the AI that still asks for Random, and Gray
    // outranks it.
    node.AddComponent<Wearer>().rule = SkinColorRule::Gray;
    EXPECT_EQ(MakeSkin(&node.transform()).clothMaterial()->name(), "Gray");
}

TEST_F(CharacterSkinTest, AnNpcWearsEachOfItsColoursAboutEquallyOften) {
    engine::Random::SetSeed(3);
    engine::Transform& npc = Contestant({SkinColorRule::Random});
    std::map<std::string, int> worn;
    const int n = 900;
    for (int i = 0; i < n; ++i) {
        CharacterSkin& skin = MakeSkin(&npc);
        ++worn[skin.clothMaterial()->name()];
        world().DestroyImmediate(skin.gameObject());
    }
    // The map holds only the colours that were worn. One that never came up would be skipped by
    // the loop below, so the size is checked first.
    ASSERT_EQ(worn.size(), 3u);
    // Each colour is expected 300 times with a standard deviation of about 14, so a margin of 60
    // is over four deviations wide.
    for (const auto& [name, count] : worn) EXPECT_NEAR(count, n / 3, 60) << name;
}

TEST_F(CharacterSkinTest, UpdateMaterialLocksTheCloth) {
    CharacterSkin& skin = MakeSkin(nullptr);
    skin.SetClothByColor(blue);
    // The comparison is by address: the cloth must hold the very material it was given, not an
    // equal copy.
    EXPECT_EQ(skin.clothMaterial(), blue.get()) << "free until a mini-game fixes it";
    skin.UpdateMaterial(red);
    EXPECT_TRUE(skin.isInitialized());
    // All four other ways of changing the colour are tried after the lock, and each must leave red
    // in place.
    skin.SetRandom();
    skin.SetGray();
    skin.SetFirstColor();
    skin.SetClothByColor(blue);
    EXPECT_EQ(skin.clothMaterial(), red.get());
    skin.UpdateMaterial(green);
    EXPECT_EQ(skin.clothMaterial(), green.get()) << "only UpdateMaterial changes it now";
}

TEST_F(CharacterSkinTest, FindInParentsTakesTheNearestLevel) {
    engine::Transform& outer = Contestant({SkinColorRule::Gray, SkinColorRule::First});
    CharacterSkin& skin = MakeSkin(&outer);
    // The search goes by distance alone: the nearer level answers First although the level above
    // it holds the higher ranking Gray.
    Wearer* nearest = CharacterSkin::FindInParents<Wearer>(&skin.transform());
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->rule, SkinColorRule::First);
    // Starting above both the inner level and the model, the search climbs past the last parent
    // and yields null. It does not look down into children.
    EXPECT_EQ(CharacterSkin::FindInParents<CharacterSkin>(outer.parent()), nullptr);
}

}  // namespace
}  // namespace Game
