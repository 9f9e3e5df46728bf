/*
 * Puts a spawned contestant through death, revival, winning, the end of a booster, a walk through
 * a trigger zone and changes of skin, and checks what each leaves on the character, its motor and
 * its renderer. The tests call the character or its parts directly, then read their state, with a
 * Counter hooked to an event where the number of notices matters. State and counts are often read
 * straight after the call, so those effects must happen inside it and not a frame later. Skin
 * tests register their templates with the current assets before loading, and step frames until the
 * model is there.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "framework/bus/static_bus.h"
#include "game/characters/character_collidable.h"
#include "game/shell/config/character_skin_config.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

class CharacterTest : public ContestantTest {};

TEST_F(CharacterTest, KillingTwiceDiesOnce) {
    Contestant c = Spawn({0, 0, 0});
    Slab({0, 0, 0}, {20, 1, 20});
    auto& label = world().CreateObject("Label").AddComponent<engine::Text>();
    label._text = "017";
    c.character->charId = &label;
    Frames(2);
    Counter deaths;
    c.character->eventDie.Add(
        DIderazodu::Delegate<>::Lambda(&deaths, 0, [&deaths] { deaths.Hit(); }));

    c.character->Kill();
    // The second call must change nothing: listeners hear of one death, not two.
    c.character->Kill();

    EXPECT_EQ(deaths.count, 1);
    EXPECT_TRUE(c.character->isDead());
    EXPECT_EQ(c.node->layer(), Character::kLayerDead);
    EXPECT_EQ(c.root->layer(), 0) << "only the character node changes layer";
    EXPECT_FALSE(c.motor->enabled());
    EXPECT_EQ(label._text, "");
}

TEST_F(CharacterTest, ReviveBringsBackToLifeAtThePose) {
    Contestant c = Spawn({0, 0, 0});
    Slab({0, 0, 0}, {40, 1, 40});
    Settle(c);
    Counter revives;
    c.character->eventRevive.Add(
        DIderazodu::Delegate<>::Lambda(&revives, 0, [&revives] { revives.Hit(); }));
    c.character->Kill();
    Frames(3);

    const engine::Quat facing = engine::Euler(0, 90, 0);
    c.character->Revive({6, 0, -4}, facing);
    EXPECT_EQ(revives.count, 1);
    EXPECT_FALSE(c.character->isDead());
    EXPECT_EQ(c.node->layer(), Character::kLayerAlive);
    EXPECT_TRUE(c.motor->enabled());
    // Ten frames with the motor running again show that the new pose holds. A position the motor
    // had kept from the place of death would pull the body back here.
    Frames(10);
    EXPECT_NEAR(glm::distance(c.position(), Vec3(6, 0, -4)), 0, 0.02f) << "stays where placed";
    EXPECT_NEAR(engine::Angle(c.node->transform().rotation(), facing), 0, 0.5f);

    // A living contestant is placed again and told again.
    c.character->Revive({-3, 0, 2}, engine::kIdentity);
    Frames(2);
    // Revive does not ask whether the character was dead, so the event fires for a living one as
    // well and the count goes from 1 to 2.
    EXPECT_EQ(revives.count, 2);
    EXPECT_NEAR(glm::distance(c.position(), Vec3(-3, 0, 2)), 0, 0.02f);
}

TEST_F(CharacterTest, WinHoldsStillButLeavesAlive) {
    Contestant c = Spawn({0, 0, 0});
    Slab({0, 0, 0}, {20, 1, 20});
    Settle(c);
    Counter deaths;
    c.character->eventDie.Add(
        DIderazodu::Delegate<>::Lambda(&deaths, 0, [&deaths] { deaths.Hit(); }));
    c.character->Win();
    EXPECT_FALSE(c.motor->enabled());
    EXPECT_FALSE(c.character->isDead());
    // Winning only switches the motor off. The character still counts as alive, so a later Kill
    // goes through in full and raises the event.
    c.character->Kill();
    EXPECT_EQ(deaths.count, 1);
}

TEST_F(CharacterTest, BoosterEndPutsBothMultipliersBack) {
    Contestant c = Spawn({0, 0, 0});
    Frames(1);
    c.controller->SetJumpUpSpeedMultiple(1.3f);
    c.controller->SetBoosteSpeedMultiple(1.3f);
    // The flags are set by hand, so no booster was really picked up. Ending must clear both flags,
    // return both multipliers to 1 and notify listeners once for the pair, not once for each.
    c.character->_boosterJetpackEnabled = true;
    c.character->_boosterShoesEnabled = true;
    Counter updates;
    c.character->eventBoosterUpdate.Add(
        DIderazodu::Delegate<>::Lambda(&updates, 0, [&updates] { updates.Hit(); }));

    c.character->DeactiveBooster();

    EXPECT_EQ(c.controller->jumpUpSpeedMultiple(), 1);
    EXPECT_EQ(c.controller->boosteSpeedMultiple(), 1);
    EXPECT_FALSE(c.character->boosterJetpackEnabled());
    EXPECT_FALSE(c.character->boosterShoesEnabled());
    EXPECT_EQ(updates.count, 1);
}

// A zone that notes who entered and left it.
struct Zone final : engine::Component, ICharacterCollidable {
    std::vector<std::string> heard;
    void OnCollisionEnterFunc(Character&) override { heard.push_back("collision enter"); }
    void OnCollisionExitFunc(Character&) override { heard.push_back("collision exit"); }
    void OnTriggerEnterFunc(Character&) override { heard.push_back("trigger enter"); }
    void OnTriggerExitFunc(Character&) override { heard.push_back("trigger exit"); }
};

// The zone component is on the parent and the collider on its child, so a contact has to be passed
// up from the collider to the first collidable above it.
TEST_F(CharacterTest, ContactsReachTheNearestCollidableAbove) {
    Slab({0, 0, 0}, {40, 1, 40});
    Contestant c = Spawn({0, 0, 0});
    engine::GameObject& zoneRoot = world().CreateObject("Zone");
    Zone& zone = zoneRoot.AddComponent<Zone>();
    engine::GameObject& trigger = world().CreateObject("Trigger", &zoneRoot.transform());
    trigger.transform().SetPosition({0, 1, 4});
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    // Centred on z = 4 with a depth of 2, the trigger spans z from 3 to 5. The walker starts at z
    // = 0, well outside, and so enters and leaves exactly once.
    box._size = {3, 2, 2};
    box._isTrigger = true;
    Settle(c);

    CharacterKCInputAI walk;
    walk.moveVector = {0, 0, 1};
    walk.lookVector = {0, 0, 1};
    // 150 frames are 2.5 seconds at 60 frames a second. The inputs are given anew before each
    // frame.
    for (int i = 0; i < 150; ++i) {
        c.controller->SetInputs(walk);
        Frames(1);
    }
    // The capsule has a radius of 0.35 and is clear of the trigger beyond z = 5.35. Past 7 the
    // exit must have been reported, so a missing one cannot be blamed on a short walk.
    ASSERT_GT(c.position().z, 7) << "walked through the zone";
    // A trigger must raise only the trigger pair. The floor has no collidable above it, so
    // standing on it adds nothing to the list.
    EXPECT_EQ(zone.heard, (std::vector<std::string>{"trigger enter", "trigger exit"}));
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

// A skin model stand-in: one drawn mesh, no cloth.
engine::Template SkinTemplate(const std::string& name) {
    return {name, [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); }};
}

TEST_F(CharacterTest, ASecondSkinLoadReplacesTheFirstBeforeItShows) {
    engine::Assets& assets = engine::Assets::Current();
    assets.RegisterTemplate("Skins/Red", SkinTemplate("Red"));
    assets.RegisterTemplate("Skins/Blue", SkinTemplate("Blue"));
    CharacterSkinConfig red, blue;
    red._model = "Skins/Red";
    blue._model = "Skins/Blue";
    Contestant c = Spawn({0, 0, 0});
    auto& renderer = *c.character->rendererComp();
    Frames(1);

    // Destroying waits for the end of a frame: in no frame may a going model show beside the
    // one that replaces it.
    auto shownModels = [&c] {
        int n = 0;
        // Spawn gives the character node no children of its own, so each child found here is a
        // skin model.
        for (engine::Transform* child : c.node->transform().children())
            if (child->gameObject().activeInHierarchy()) ++n;
        return n;
    };
    renderer.LoadSkin(red);
    // The second load comes before any frame has run, while the first is still under way, and must
    // supersede it.
    renderer.LoadSkin(blue);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        // None at all is allowed, since a model may take a frame to arrive; two at once is not.
        EXPECT_LE(shownModels(), 1) << "frame " << i;
    }
    std::vector<std::string> models;
    // Hidden children are listed too, so a replaced model that was switched off but never
    // destroyed would show up here.
    for (engine::Transform* child : c.node->transform().children())
        models.push_back(child->gameObject().name());
    EXPECT_EQ(models, std::vector<std::string>{"Blue"}) << "only the later skin is worn";
    // The renderer hands back the address of the caller's config, not a copy of it.
    EXPECT_EQ(renderer.skinConfig(), &blue);

    renderer.LoadSkin(red);
    EXPECT_EQ(renderer.model(), nullptr) << "the old model goes at once";
    EXPECT_EQ(shownModels(), 0) << "and is hidden at once";
    Frames(3);
    ASSERT_NE(renderer.model(), nullptr);
    EXPECT_EQ(renderer.model()->name(), "Red");
    // By now the blue model is really destroyed, not just hidden.
    EXPECT_EQ(c.node->transform().childCount(), 1);
}

TEST_F(CharacterTest, DeathSwitchesTheOutlineOff) {
    engine::Assets::Current().RegisterTemplate("Skins/Red", SkinTemplate("Red"));
    CharacterSkinConfig red;
    red._model = "Skins/Red";
    Contestant c = Spawn({0, 0, 0});
    auto& renderer = *c.character->rendererComp();
    renderer.LoadSkin(red);
    // The model is not there as soon as LoadSkin returns; the frames let it arrive before it is
    // used below.
    Frames(3);
    auto* mesh = renderer.model()->GetComponent<engine::MeshRenderer>();
    renderer.SetOutLine();
    EXPECT_TRUE(mesh->_outline);
    c.character->Kill();
    // No frame runs between the death and this check, so the outline must go off within Kill
    // itself.
    EXPECT_FALSE(mesh->_outline);
}

}  // namespace
}  // namespace Game::testing
