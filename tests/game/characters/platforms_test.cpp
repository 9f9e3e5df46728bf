/*
 * Puts contestants on glass, fading, killing and moving platforms and checks what happens to both
 * over simulated time. One fixture supplies distinct sounds and a pane template for the first
 * three kinds; the other builds a lift from a physics mover and a tween sequence. Platforms are
 * configured inside a build scope, then either a contestant lands on them or a test calls the
 * touch handler itself when it needs an exact starting moment.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth.h"
#include "engine/physics/physics_mover.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/tween/tween.h"
#include "framework/anim/animation_sequence_steps.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_fade.h"
#include "game/characters/platform_glass.h"
#include "game/characters/platform_kill.h"
#include "game/characters/platform_move.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class PlatformsTest : public ContestantTest {
protected:
    PlatformsTest() {
        for (int i = 0; i < 3; ++i) {
            auto config = std::make_unique<DIderazodu::AudioConfig>();
            // The tones are 300, 400 and 500 Hz, but the tests tell the sounds apart by the
            // address of their config.
            config->Construct(engine::synth::ToClip(
                engine::synth::Render({.frequency = 300.0f + 100 * i, .duration = 0.05f}),
                "Sound"));
            sounds.push_back(std::move(config));
        }
    }

    // Hands out references to the first n configs while the fixture keeps ownership; n may be at
    // most 3.
    std::vector<engine::Ref<const DIderazodu::AudioConfig>> Sounds(int n) const {
        std::vector<engine::Ref<const DIderazodu::AudioConfig>> list;
        for (int i = 0; i < n; ++i) list.emplace_back(sounds[static_cast<size_t>(i)].get());
        return list;
    }

    // The configured sounds now playing, in the order they were taken.
    std::vector<const DIderazodu::AudioConfig*> Playing() const {
        std::vector<const DIderazodu::AudioConfig*> out;
        for (auto* s : engine::FindObjectsOfType<DIderazodu::AudioScript>())
            if (!s->isFree()) out.push_back(s->config());
        return out;
    }

    // A glass holder over a drop, with the pane template the content uses in small.
    PlatformGlass& Glass(Vec3 at, bool breakable) {
        engine::World::BuildScope build(world());
        engine::GameObject& g = world().CreateObject("Glass");
        g.transform().SetPosition(at);
        auto& glass = g.AddComponent<PlatformGlass>();
        glass._isBreakable = breakable;
        // The holder keeps a pointer to the fixture's template and makes panes from it later, so
        // the template has to outlive the holder.
        glass._prefab = &pane;
        glass._sfxBroken = Sounds(3);
        return glass;
    }

    // As the content's panes: splinters made at the break, and only a trigger entry breaks it
    // (a contestant standing on a solid pane touches it every step).
    engine::Template pane{"Pane", [](engine::GameObject& root) {
                              root.AddComponent<engine::BoxCollider>()._size = {2, 0.1f, 2};
                              root.AddComponent<engine::MeshRenderer>()._materials = {
                                  engine::Material::Toon(engine::Color(1))};
                              auto& pane = root.AddComponent<PlatformBreakable>();
                              pane.preCalculate = false;
                              pane.useCollision = false;
                          }};
    std::vector<std::unique_ptr<DIderazodu::AudioConfig>> sounds;
};

TEST_F(PlatformsTest, ABreakablePaneGivesWayUnderAContestantAndASolidOneCarriesIt) {
    for (bool breakable : {true, false}) {
        PlatformGlass& glass = Glass({0, 0, 0}, breakable);
        Frames(1);
        PlatformBreakable* pane = glass.current();
        ASSERT_NE(pane, nullptr) << "made from the template";
        EXPECT_EQ(pane->transform().localPosition(), Vec3(0));
        // A breakable pane is a trigger, so the contestant passes into it and sets off the entry;
        // a solid one is an ordinary collider that holds the weight.
        EXPECT_EQ(pane->gameObject().GetComponent<engine::BoxCollider>()->isTrigger(), breakable);

        Contestant c = Spawn({0, 1.5f, 0});
        RunSeconds(1.5);
        EXPECT_EQ(pane->isBroken, breakable) << (breakable ? "breakable" : "solid");
        if (breakable)
            EXPECT_LT(c.position().y, -3) << "falls through";
        else
            EXPECT_NEAR(c.position().y, 0.05f, 0.1f) << "stands on it";
        // The next round uses the same place, so both objects must be gone before it starts; the
        // two frames let the destruction finish.
        engine::Destroy(glass.gameObject());
        engine::Destroy(*c.root);
        Frames(2);
    }
}

TEST_F(PlatformsTest, BreakingGlassCrashesWithThreeSoundsOnceAndANewPaneReplacesIt) {
    PlatformGlass& glass = Glass({0, 0, 0}, true);
    Frames(1);
    // A reference that turns empty when its object is destroyed, needed because the pane is asked
    // about after its removal.
    engine::Ref<PlatformBreakable> first = glass.current();
    glass.BreakGlass();
    EXPECT_TRUE(first->isBroken);
    EXPECT_EQ(Playing().size(), 3u);
    glass.BreakGlass();
    EXPECT_EQ(Playing().size(), 3u) << "a broken pane stays quiet";

    glass.GenerateBreakable();
    ASSERT_NE(glass.current(), nullptr);
    EXPECT_NE(glass.current(), first.Get());
    EXPECT_FALSE(glass.current()->isBroken);
    // The replacement is current at once, while the old pane is checked for removal a frame later.
    Frames(1);
    EXPECT_FALSE(first) << "the broken pane is gone";
}

TEST_F(PlatformsTest, AFadingPlatformVanishesAfterATouchAndComesBackLater) {
    engine::GameObject* platform;
    PlatformFade* fade;
    {
        engine::World::BuildScope build(world());
        platform = &Slab({0, 0, 0}, {4, 0.5f, 4}, "Fade");
        auto& renderer = platform->AddComponent<engine::MeshRenderer>();
        renderer._materials = {engine::Material::Toon(engine::Color(1, 0.5f, 0, 1))};
        fade = &platform->AddComponent<PlatformFade>();
        fade->_renderer = &renderer;
        fade->_sfxTrigger = Sounds(1);
    }
    // Catches the contestant once the platform has vanished, well below it, so it does not touch
    // the platform again when that comes back.
    Slab({0, -6, 0}, {20, 1, 20});
    Contestant c = Spawn({0, 1, 0});
    RunSeconds(0.5);
    ASSERT_TRUE(fade->_tween.isActive()) << "landing on it starts the fade";
    // Outlasts the whole 2.75 s cycle begun by the landing, so the next touch starts from a
    // resting platform.
    RunSeconds(3);
    ASSERT_TRUE(platform->activeSelf());
    ASSERT_FALSE(fade->_tween.isActive());

    // From a touch at a known moment: gone at 0.75 s, back at 2.75 s, deaf in between.
    fade->OnCollisionEnterFunc(*c.character);
    RunSeconds(0.7);
    EXPECT_TRUE(platform->activeSelf());
    EXPECT_LT(fade->_renderer->sharedMaterial()->color().a, 0.2f) << "nearly faded out";
    RunSeconds(0.1);
    EXPECT_FALSE(platform->activeSelf()) << "gone at 0.75 s";
    // The original material is back in place while the platform is still hidden, so it will not
    // return faded.
    EXPECT_EQ(fade->_renderer->sharedMaterial(), fade->_materialOrigin);
    // The index advances on an accepted touch, so an unchanged value shows that the touch was
    // ignored.
    const int index = PlatformFade::s_triggerIndex;
    fade->OnCollisionEnterFunc(*c.character);
    EXPECT_EQ(PlatformFade::s_triggerIndex, index) << "a touch while hidden counts for nothing";
    // This makes 2.7 s since the touch, and the next step 2.8 s, on either side of the return at
    // 2.75 s.
    RunSeconds(1.9);
    EXPECT_FALSE(platform->activeSelf());
    RunSeconds(0.1);
    EXPECT_TRUE(platform->activeSelf()) << "back at 2.75 s";
}

TEST_F(PlatformsTest, FadingPlatformsShareOneWalkThroughTheirSounds) {
    // The index is static and keeps what earlier tests left in it, so the expected order needs
    // this reset.
    PlatformFade::s_triggerIndex = 0;
    PlatformFade* fades[2];
    for (PlatformFade*& fade : fades) {
        engine::World::BuildScope build(world());
        engine::GameObject& g = Slab({0, 0, 0}, {1, 1, 1}, "Fade");
        auto& renderer = g.AddComponent<engine::MeshRenderer>();
        renderer._materials = {engine::Material::Toon(engine::Color(1))};
        fade = &g.AddComponent<PlatformFade>();
        fade->_renderer = &renderer;
        fade->_sfxTrigger = Sounds(3);
    }
    // Placed ten units away so that it touches neither platform by itself; it is just the argument
    // for the handler.
    Contestant c = Spawn({10, 0, 0});
    Frames(1);
    std::vector<const DIderazodu::AudioConfig*> heard;
    for (int touch = 0; touch < 4; ++touch) {
        // The touches alternate between two platforms. A shared index gives sounds 0, 1, 2, 0; an
        // index for each platform would give 0, 0, 1, 1.
        fades[touch % 2]->OnCollisionEnterFunc(*c.character);
        heard.push_back(Playing().back());
        RunSeconds(3);  // faded and back
    }
    EXPECT_EQ(heard, (std::vector<const DIderazodu::AudioConfig*>{
                         sounds[0].get(), sounds[1].get(), sounds[2].get(), sounds[0].get()}));
}

TEST_F(PlatformsTest, AKillingSurfaceKillsWhoeverTouchesOrEntersIt) {
    for (bool trigger : {false, true}) {
        engine::GameObject& lava = Slab({0, 0, 0}, {6, 1, 6}, "Lava");
        // Covers both ways of contact: the solid surface reports a collision, the trigger an
        // entry.
        lava.GetComponent<engine::BoxCollider>()->SetTrigger(trigger);
        lava.AddComponent<PlatformKill>();
        // Stops the victim's fall when the lava is a trigger and does not hold it up.
        Slab({0, -3, 0}, {20, 1, 20});
        Contestant c = Spawn({0, 1, 0});
        // Has to exist before the contact, since the line it looks for is written during the run.
        engine::LogCapture log;
        RunSeconds(1.5);
        EXPECT_TRUE(c.character->isDead()) << (trigger ? "trigger" : "solid");
        EXPECT_TRUE(log.Contains("Character")) << "the victim is named in the log";
        engine::Destroy(*c.root);
        engine::Destroy(lava);
        Frames(2);
    }
}

class MovingPlatformTest : public ContestantTest {
protected:
    PlatformMove& Lift(Vec3 at, Vec3 travel, float seconds) {
        engine::World::BuildScope build(world());
        engine::GameObject& g = Slab(at, {4, 0.5f, 4}, "Lift");
        g.AddComponent<engine::PhysicsMover>();
        auto& sequence = g.AddComponent<DIderazodu::AnimationSequence>();
        // Manual update keeps the tween off the tween system's own clock; the platform has to
        // advance it, so that lift and riders move together.
        sequence._updateType = engine::UpdateType::Manual;
        sequence._isAutoKill = false;
        sequence._loopCount = -1;
        sequence._loopType = engine::LoopType::Yoyo;
        auto& move = sequence.AddStep<DIderazodu::AnimationSequenceStepTransformMove>();
        move._value = travel;
        move._duration = seconds;
        // Added last, when the sequence it plays already has its step and settings.
        return g.AddComponent<PlatformMove>();
    }
};

TEST_F(MovingPlatformTest, ARiderIsCarriedAndAStoppedPlatformHoldsStill) {
    PlatformMove& lift = Lift({0, 0, 0}, {6, 0, 0}, 3);
    Contestant c = Spawn({0, 0.3f, 0});
    Settle(c);
    // Taken after settling, because the lift may have travelled in the meantime. At 6 units in 3 s
    // it covers 2 units a second, hence 3 in the next 1.5 s.
    const Vec3 start = lift.transform().position();
    RunSeconds(1.5);
    const Vec3 moved = lift.transform().position() - start;
    EXPECT_NEAR(moved.x, 3, 0.3f) << "half way in half the time";
    EXPECT_NEAR(c.position().x, moved.x, 0.3f) << "the rider went with it";

    lift.Stop();
    RunSeconds(0.1);  // the drawn pose catches up with the last step
    const Vec3 held = lift.transform().position();
    const Vec3 rider = c.position();
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(lift.transform().position(), held), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(c.position(), rider), 0, 0.02f);

    lift.Play();
    // Half a second at 2 units a second is about 1 unit, so the 0.5 asked for leaves room for the
    // restart while still ruling out a jump back to the beginning.
    RunSeconds(0.5);
    EXPECT_GT(lift.transform().position().x, held.x + 0.5f) << "goes on where it stopped";
}

}  // namespace
}  // namespace Game::testing
