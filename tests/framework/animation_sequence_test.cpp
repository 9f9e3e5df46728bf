/*
 * Builds animation sequences out of steps, flip books and delayed self-destruct components on live
 * objects, then checks where their targets stand at chosen times. Objects are filled in before
 * they wake, so the enable actions see finished settings. Tests then read a sequence in one of two
 * ways: sequence() builds it when there is no live one, while heldSequence() looks at what is
 * there and builds nothing. Time moves either by Goto, which places one sequence exactly, or by
 * running engine frames, where checks leave room for a frame or so of slack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/anim/animation_sequence.h"
#include "framework/anim/animation_sequence_steps.h"
#include "framework/anim/game_object_auto_destruct.h"
#include "framework/anim/sprite_renderer_animated.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using engine::Vec3;
using engine::testing::EngineTest;
using AddType = AnimationSequenceStep::AddType;

namespace {

class Anim : public EngineTest {
protected:
    Anim() {
        // The scene adds nothing of its own. It has to be registered before the load, which asks
        // for it by index 0.
        engine.scenes().Register("s", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
    }

    // An object whose components are filled in before any of them wakes.
    template <class F>
    engine::GameObject& Make(const char* name, F&& fill) {
        // The scope lasts until Make returns, and the components wake as it ends. That is why
        // tests can check the effect of an enable action straight after Make.
        engine::World::BuildScope scope(world());
        engine::GameObject& o = world().CreateObject(name);
        fill(o);
        return o;
    }

    // Adds a move to an absolute x. A null owner moves the sequence's own object. The insert time
    // counts for Insert alone; the other types carry it without effect. The step is returned so
    // that a test can change it further before the sequence is built.
    static AnimationSequenceStepTransformMove& Move(AnimationSequence& s, engine::Transform* owner,
                                                    float x, float seconds, AddType type,
                                                    float at = 0) {
        auto& m = s.AddStep<AnimationSequenceStepTransformMove>();
        m._isSelf = owner == nullptr;
        m._owner = owner;
        m._value = {x, 0, 0};
        m._relative = false;
        m._duration = seconds;
        m._addType = type;
        m._insertTime = at;
        return m;
    }
};

}  // namespace

TEST_F(Anim, StepsArePlacedByTheirAddType) {
    struct Case {
        AddType type;
        // Length of the whole sequence. Append gives 1 + 0.5 = 1.5; Join ends at 0.5 and Insert at
        // 0.25 + 0.5 = 0.75, both within the first move's 1 s.
        float expectDuration;  // seconds
        float secondAtHalfSecond;
    };
    // A 1 s move, then a 0.5 s move of another object to x 10; where is that one at 0.5 s?
    const Case cases[] = {
        {AddType::Append, 1.5f, 0.0f},  // not begun
        {AddType::Join, 1.0f, 10.0f},   // done with the first half second
        {AddType::Insert, 1.0f, 5.0f},  // inserted at 0.25 s: half way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::GameObject& other = world().CreateObject("other");
        AnimationSequence* seq = nullptr;
        Make("seq", [&](engine::GameObject& o) {
            seq = &o.AddComponent<AnimationSequence>();
            // The first move is the same in every case, 0 to 4 over 1 s, so it must stand at 2 at
            // half a second however the second one is placed.
            Move(*seq, nullptr, 4, 1, AddType::Append);
            Move(*seq, &other.transform(), 10, 0.5f, c.type, 0.25f);
        });
        engine::Sequence& s = seq->sequence();
        EXPECT_FLOAT_EQ(s.duration(), c.expectDuration);
        // For Insert, 0.25 s of the second move's 0.5 s have passed here, which puts it at 5 of
        // 10.
        s.Goto(0.5f);
        EXPECT_NEAR(other.transform().localPosition().x, c.secondAtHalfSecond, 1e-4);
        EXPECT_NEAR(seq->transform().localPosition().x, 2, 1e-4);
    }
}

TEST_F(Anim, CallbacksIntervalsAndTheWholeSequenceSettingsRunInFrames) {
    std::vector<float> calls;  // game seconds
    AnimationSequence* seq = nullptr;
    Make("seq", [&](engine::GameObject& o) {
        seq = &o.AddComponent<AnimationSequence>();
        seq->_actionOnEnable = ActionOnEnable::PlayFoward;
        seq->_delay = 0.5f;
        Move(*seq, nullptr, 6, 1, AddType::Append);
        // The pause moves nothing, but it lengthens the sequence and so holds back the callback
        // appended after it.
        seq->AddStep<AnimationSequenceStepInterval>()._duration = 0.5f;
        auto& end = seq->AddStep<AnimationSequenceStepCallback>();
        end._callback.Add(
            Delegate<>::Lambda(&calls, 1, [&] { calls.push_back(engine::Time::time()); }));
        // Added last yet due first: an inserted callback goes by its own time, not by its place in
        // the list of steps.
        auto& early = seq->AddStep<AnimationSequenceStepCallback>();
        early._isInserted = true;
        early._insertTime = 0.25f;
        // The time is stored negated to mark this callback, so the list shows which of the two ran
        // as well as when.
        early._callback.Add(
            Delegate<>::Lambda(&calls, 2, [&] { calls.push_back(-engine::Time::time()); }));
    });
    // 1 s of move plus 0.5 s of pause. The callbacks add no length, and the 0.5 s delay is not
    // part of the duration.
    EXPECT_FLOAT_EQ(seq->heldSequence().duration(), 1.5f);
    RunSeconds(1.0);  // delay 0.5 s (plus the frame a new tween waits) and half the move
    EXPECT_NEAR(seq->transform().localPosition().x, 3, 0.15);
    // 2.2 s in all, past the 0.5 s delay and the 1.5 s sequence, so both callbacks have run by
    // now.
    RunSeconds(1.2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(-calls[0], 0.5 + 0.25, 0.05);  // inserted: a quarter second in
    EXPECT_NEAR(calls[1], 0.5 + 1.5, 0.05);    // appended after the move and the pause
    EXPECT_FLOAT_EQ(seq->transform().localPosition().x, 6);
    EXPECT_FALSE(seq->heldSequence().isActive());  // killed itself on completion
}

TEST_F(Anim, EnableActionsRunInTheirFixedOrder) {
    // Nothing flagged: nothing is built, Play and Restart do nothing, reading builds.
    AnimationSequence* idle = nullptr;
    Make("idle", [&](engine::GameObject& o) {
        idle = &o.AddComponent<AnimationSequence>();
        Move(*idle, nullptr, 5, 1, AddType::Append);
    });
    idle->Play();
    idle->Restart();
    // Play and Restart left nothing behind; the sequence() call on the next line is what builds
    // one.
    EXPECT_FALSE(idle->heldSequence().isActive());
    EXPECT_TRUE(idle->sequence().isActive());

    // Complete then Restart, kept after completion: back at the start and playing.
    AnimationSequence* both = nullptr;
    Make("both", [&](engine::GameObject& o) {
        both = &o.AddComponent<AnimationSequence>();
        // Needed for the pair of actions: with auto-kill on, Complete would end the sequence and
        // leave Restart nothing to start.
        both->_isAutoKill = false;
        both->_actionOnEnable = ActionOnEnable::Complete | ActionOnEnable::Restart;
        Move(*both, nullptr, 8, 1, AddType::Append);
    });
    // Had Restart run before Complete, x would be 8 here and nothing would be playing.
    EXPECT_FLOAT_EQ(both->transform().localPosition().x, 0);
    EXPECT_TRUE(both->heldSequence().isPlaying());
    RunSeconds(0.5);
    // Half of the 1 s move to 8 is about 4; the bounds leave room for the frame in which it
    // starts.
    EXPECT_GT(both->transform().localPosition().x, 2.5f);
    EXPECT_LT(both->transform().localPosition().x, 5.5f);

    // Complete with auto-kill: at the end and gone; the next read builds from the values now.
    AnimationSequence* done = nullptr;
    Make("done", [&](engine::GameObject& o) {
        done = &o.AddComponent<AnimationSequence>();
        done->_actionOnEnable = ActionOnEnable::Complete;
        auto& m = Move(*done, nullptr, 3, 1, AddType::Append);
        m._relative = true;
    });
    EXPECT_FLOAT_EQ(done->transform().localPosition().x, 3);
    EXPECT_FALSE(done->heldSequence().isActive());
    // The first sequence is dead, so this read builds another. Its relative move adds 3 to the
    // present x of 3.
    done->sequence().Complete();
    EXPECT_FLOAT_EQ(done->transform().localPosition().x, 6);
}

TEST_F(Anim, DisableActionsPauseKillAndDestroyKills) {
    struct Case {
        // With both flags set, Kill decides the outcome: the sequence is gone, not merely paused.
        ActionOnDisable action;
        bool active, playing;
    };
    const Case cases[] = {
        {ActionOnDisable::None, true, true},
        {ActionOnDisable::Pause, true, false},
        {ActionOnDisable::Kill, false, false},
        {ActionOnDisable::Pause | ActionOnDisable::Kill, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        AnimationSequence* seq = nullptr;
        Make("seq", [&](engine::GameObject& o) {
            seq = &o.AddComponent<AnimationSequence>();
            seq->_actionOnEnable = ActionOnEnable::Restart;
            seq->_actionOnDisable = c.action;
            Move(*seq, nullptr, 8, 1, AddType::Append);
        });
        // Lets the sequence get under way, so that the state after disabling comes from the
        // disable action.
        Frames(3);
        seq->gameObject().SetActive(false);
        EXPECT_EQ(seq->heldSequence().isActive(), c.active);
        EXPECT_EQ(seq->heldSequence().isPlaying(), c.playing);
        seq->gameObject().SetActive(true);
        // A copy of the handle, because the component that holds the original is gone after the
        // destroy. It shows that destroying ends the sequence even where disabling leaves it
        // playing.
        engine::Sequence held = seq->heldSequence();
        world().DestroyImmediate(seq->gameObject());
        EXPECT_FALSE(held.isActive());
    }
}

TEST_F(Anim, StartValuesAndSpeedBasedLengthsAreReadAtBuildTime) {
    engine::CanvasGroup* group = nullptr;
    engine::UiImage* image = nullptr;
    AnimationSequence* seq = nullptr;
    AnimationSequenceStepTransformMove* move = nullptr;
    AnimationSequenceStepRectTransformAnchorPos3D* anchor = nullptr;
    Make("ui", [&](engine::GameObject& o) {
        group = &o.AddComponent<engine::CanvasGroup>();
        image = &o.AddComponent<engine::UiImage>();
        engine::RectTransform::Of(o)._anchoredPosition = {3, 4};
        seq = &o.AddComponent<AnimationSequence>();
        auto& fade = seq->AddStep<AnimationSequenceStepCanvasGroup>();
        // From 0.8 the fade ends at 0.3, so half way through its second it stands at 0.55.
        fade._alpha = -0.5f;  // relative: down by a half
        auto& tint = seq->AddStep<AnimationSequenceStepGraphicColor>();
        tint._addType = AddType::Join;
        tint._relative = false;
        // The tint starts from the red in _valueStart instead of the image's own colour, which
        // gives equal red and blue at half time.
        tint._changeStartValue = true;
        tint._valueStart = {1, 0, 0, 1};
        tint._value = {0, 0, 1, 1};
        move = &seq->AddStep<AnimationSequenceStepTransformMove>();
        move->_value = {10, 0, 0};  // relative to where it is when built
        anchor = &seq->AddStep<AnimationSequenceStepRectTransformAnchorPos3D>();
        anchor->_relative = false;
        anchor->_isSpeedBased = true;
        anchor->_value = {3, 4, 9};  // differs in z alone
    });
    // No enable action is set, so nothing was built in Make and this value still counts as the
    // fade's start.
    group->_alpha = 0.8f;
    seq->InitSequence();
    EXPECT_EQ(seq->transform().localPosition().x, 0);
    group->_alpha = 0.1f;                          // too late: the fade starts from 0.8
    seq->transform().SetLocalPosition({4, 0, 0});  // a move starts where it first plays
    // InitSequence has already built the sequence, so this returns that one and the late change of
    // alpha does not shift the fade.
    engine::Sequence& s = seq->sequence();
    EXPECT_FLOAT_EQ(s.duration(), 2.0f);  // fade and tint joined, the move, and a 0 s anchor move
    s.Goto(0.5f);
    EXPECT_NEAR(group->_alpha, 0.55f, 1e-4);
    EXPECT_NEAR(image->_color.r, 0.5f, 1e-4);
    EXPECT_NEAR(image->_color.b, 0.5f, 1e-4);
    // The move fills the second from 1 to 2, so this is its middle. Its end was fixed at 10 when
    // built, but its start is read on first play, hence 7.
    s.Goto(1.5f);
    EXPECT_NEAR(seq->transform().localPosition().x, 7, 1e-4);  // from 4 to 0 + 10
    s.Complete();  // the anchored move in z alone takes no time, and still gets there
    EXPECT_NEAR(seq->transform().localPosition().z, 9, 1e-4);

    // Speed-based: units a second over the distance from the current value to _value.
    const struct {
        Vec3 value;
        float speed, seconds;
    } speeds[] = {{{0, 0, 0}, 5, 0}, {{10, 0, 0}, 5, 2}, {{3, 4, 0}, 1, 5}};
    for (const auto& c : speeds) {
        AnimationSequence* fast = nullptr;
        Make("fast", [&](engine::GameObject& o) {
            fast = &o.AddComponent<AnimationSequence>();
            auto& m = fast->AddStep<AnimationSequenceStepTransformMove>();
            m._isSpeedBased = true;
            m._value = c.value;
            // For a speed-based step _duration holds the speed. Each object starts at the origin,
            // so the distance is the length of the value: {3, 4, 0} is 5 units, 5 s at speed 1. No
            // distance gives a length of 0.
            m._duration = c.speed;
        });
        EXPECT_FLOAT_EQ(fast->sequence().duration(), c.seconds);
    }
}

TEST_F(Anim, AnEmptySequenceStillCarriesItsSettings) {
    AnimationSequence* seq = nullptr;
    Make("seq", [&](engine::GameObject& o) {
        seq = &o.AddComponent<AnimationSequence>();
        seq->_loopCount = 3;
        seq->_loopType = engine::LoopType::Yoyo;
        seq->_delay = 0.75f;
        seq->_updateType = engine::UpdateType::Late;
        seq->_isIndependentUpdate = true;
        seq->_isAutoKill = false;
    });
    engine::Sequence& s = seq->sequence();
    EXPECT_EQ(s.loops(), 3);
    EXPECT_FLOAT_EQ(s.delay(), 0.75f);
    // Completing would end an auto-killed sequence, so this shows that the setting reaches one
    // without steps too.
    s.Complete();
    EXPECT_TRUE(s.isActive());  // kept: auto-kill is off
    EXPECT_EQ(seq->_steps.size(), 0u);
}

TEST_F(Anim, StepLabelsNameTheTargetAndTheOperation) {
    engine::GameObject& door = world().CreateObject("Door");
    AnimationSequenceStepTransformRotate rotate;
    EXPECT_EQ(rotate.DisplayName(), "Transform (This): local rotate");
    // Turns off the use of the step's own object. With no owner set yet, the label has no target
    // to name.
    rotate.ToggleSelf1();
    EXPECT_EQ(rotate.DisplayName(), "None: local rotate");
    rotate._owner = &door.transform();
    EXPECT_EQ(rotate.DisplayName(), "Door: local rotate");
    EXPECT_EQ(AnimationSequenceStepCanvasGroup().DisplayName(), "CanvasGroup (This): fade");
    EXPECT_EQ(AnimationSequenceStepInterval().DisplayName(), "Interval");
}

TEST_F(Anim, AutoDestructDestroysOrDeactivatesAfterItsDelay) {
    for (bool deactivateOnly : {false, true}) {
        SCOPED_TRACE(deactivateOnly);
        std::vector<std::string> told;
        GameObjectAutoDestruct* d = nullptr;
        engine::GameObject& o = Make("fx", [&](engine::GameObject& g) {
            d = &g.AddComponent<GameObjectAutoDestruct>();
            d->_delay = 1;
            d->_deactiveOnly = deactivateOnly;
            d->eventDestruct.Add(Delegate<engine::GameObject&>::Lambda(
                &told, 0, [&](engine::GameObject& x) { told.push_back(x.name()); }));
        });
        // Turns false once the object is destroyed, where the plain reference o would dangle.
        engine::Ref<engine::GameObject> ref(&o);
        // 0.9 s and then 0.2 s bracket the 1 s delay: nothing may happen before it, and all of it
        // must have happened by 1.1 s.
        RunSeconds(0.9);
        EXPECT_TRUE(ref && ref->activeSelf());
        EXPECT_TRUE(told.empty());
        RunSeconds(0.2);
        EXPECT_EQ(told, std::vector<std::string>{"fx"});
        if (deactivateOnly) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->activeSelf());
            ref->SetActive(true);  // the delay starts anew
            RunSeconds(0.9);
            EXPECT_TRUE(ref->activeSelf());
            RunSeconds(0.2);
            EXPECT_FALSE(ref->activeSelf());
            EXPECT_EQ(told.size(), 2u);
            // This branch leaves the object alive, and its callback refers to told, which goes out
            // of scope with this pass of the loop.
            world().DestroyImmediate(*ref);
        } else {
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(Anim, AutoDestructDisabledFromOutsideTellsAndCancels) {
    int told = 0;
    GameObjectAutoDestruct* d = nullptr;
    engine::GameObject& o = Make("fx", [&](engine::GameObject& g) {
        d = &g.AddComponent<GameObjectAutoDestruct>();
        d->_delay = 0.5f;
        d->eventDestruct.Add(
            Delegate<engine::GameObject&>::Lambda(&told, 0, [&](engine::GameObject&) { ++told; }));
    });
    // Disabling the component early raises the event at once but leaves the object alone. The run
    // of 1 s, twice the delay, shows that the countdown does not go on and tell a second time.
    d->SetEnabled(false);
    EXPECT_EQ(told, 1);
    RunSeconds(1);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(told, 1);
}

TEST_F(Anim, AFlipBookShowsFramesAtItsRateAndRestartsWhenEnabled) {
    engine::SpriteRenderer* sprite = nullptr;
    SpriteRendererAnimated* book = nullptr;
    Make("book", [&](engine::GameObject& o) {
        book = &o.AddComponent<SpriteRendererAnimated>();
        book->_fps = 10;
        // -1 repeats without end, which the fourth sample below relies on when it finds the first
        // frame again.
        book->_loopCount = -1;
        // Three frames side by side on one sheet, told apart by where they start.
        auto sheet = engine::Texture::Make(engine::Image(30, 10));
        for (float x : {0.0f, 10.0f, 20.0f})
            book->_frames.push_back(engine::TextureSprite::Create(sheet, {x, 0}, {10, 10}));
        // The renderer sits on a child, and the book has to find it there by itself. Adding it
        // after the book works because neither wakes until the scope ends.
        engine::GameObject& child = world().CreateObject("art", &o.transform());
        sprite = &child.AddComponent<engine::SpriteRenderer>();
    });
    ASSERT_EQ(book->spriteRenderer(), sprite);
    // A frame to start, then a tenth of a second a frame, round and round.
    std::vector<float> shown;
    // Moves the samples to the middle of each frame's tenth of a second, at 0.05, 0.15, 0.25 and
    // 0.35 s, away from the moments of change.
    RunSeconds(0.05);
    for (int i = 0; i < 4; ++i, RunSeconds(0.1)) shown.push_back(sprite->_sprite.rectPosition.x);
    EXPECT_EQ(shown, (std::vector<float>{0, 10, 20, 0}));
    book->gameObject().SetActive(false);
    RunSeconds(0.25);
    // The loop also runs 0.1 s after its last sample, so the book stopped at about 0.45 s, in the
    // second frame, which starts at x 10.
    EXPECT_EQ(sprite->_sprite.rectPosition.x, 10) << "paused while disabled";
    book->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(sprite->_sprite.rectPosition.x, 0) << "enabling starts again from the first";
    EXPECT_TRUE(book->sequence().isActive());
}

TEST_F(Anim, ASpriteColourStepTintsTheSpriteRendererOfItsObject) {
    engine::SpriteRenderer* sprite = nullptr;
    AnimationSequence* seq = nullptr;
    Make("sign", [&](engine::GameObject& o) {
        sprite = &o.AddComponent<engine::SpriteRenderer>();
        seq = &o.AddComponent<AnimationSequence>();
        auto& tint = seq->AddStep<AnimationSequenceStepSpriteRenderer>();
        tint._relative = false;
        tint._value = {0, 0, 1, 0};
    });
    // Set before the sequence is built below, so the tint starts from opaque red. Half way to a
    // blue with alpha 0, red, blue and alpha all read 0.5.
    sprite->_color = {1, 0, 0, 1};
    seq->sequence().Goto(0.5f);
    EXPECT_NEAR(sprite->_color.r, 0.5f, 1e-4);
    EXPECT_NEAR(sprite->_color.b, 0.5f, 1e-4);
    EXPECT_NEAR(sprite->_color.a, 0.5f, 1e-4);
}
