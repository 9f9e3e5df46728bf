/*
 * Checks the shared skeleton and clips by driving a rig and an animator by hand and measuring
 * where the bones end up. The fixture builds a model with a graph of one full-body layer and one
 * arms layer; a test then picks a state, steps the animator with Evaluate and reads the bones back
 * through the rig. No engine frames are run here, so a figure's time moves by just what Evaluate
 * is given, and its pose can be compared with a clip sampled directly at the same second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/characters/clips.h"
#include "content/characters/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace content;
using engine::testing::EngineTest;

namespace {

class HumanoidTest : public EngineTest {
protected:
    struct Figure {
        Rig* rig;
        Animator* animator;
        // position() is where the bone ends up after its parents have moved it, while Local gives
        // the bone's own turn, which a moving parent leaves alone. Both dereference the bone they
        // find, so the name must be one the skeleton has.
        Vec3 At(std::string_view bone) const { return rig->FindBone(bone)->position(); }
        Quat Local(std::string_view bone) const { return rig->FindBone(bone)->localRotation(); }
    };

    Figure Make(std::shared_ptr<const AnimationGraph> graph, const char* name = "figure") {
        GameObject& model = world().CreateObject(name);
        // Braces evaluate their items from left to right, so the rig's bones exist before the
        // animator is added to the model.
        Figure f{&Rig::Build(model, HumanoidSkeleton()), &model.AddComponent<Animator>()};
        f.animator->SetGraph(std::move(graph));
        return f;
    }

    // Base: idle and run; an arms-only layer that waves, off until weighted in.
    static std::shared_ptr<AnimationGraph> Graph() {
        const HumanoidClips& c = SharedHumanoidClips();
        auto g = std::make_shared<AnimationGraph>("Contestant");
        AnimationLayer& base = g->AddLayer("Base");
        // Idle comes first and is what the base layer plays with no call to Play; the cross-fade
        // test relies on that.
        base.AddState("Idle", c.idle);
        base.AddState("Run", c.run);
        base.AddState("Death", c.death);
        base.AddState("Victory", c.victory);
        AnimationLayer& arms = g->AddLayer("Arms", 0,
                                           BoneMask{}
                                               .Add(std::string(bones::kLeftShoulder))
                                               .Add(std::string(bones::kRightShoulder)));
        arms.AddState("Wave", c.wave);
        return g;
    }

    static BonePose Sample(const AnimationClip& clip, std::string_view bone, float seconds) {
        // Starts from the bind pose, so a bone the clip has no track for still gives a valid pose,
        // the one it rests in.
        BonePose p = HumanoidSkeleton()->bone(HumanoidSkeleton()->FindBone(bone)).bind;
        if (const BoneTrack* t = clip.FindTrack(bone)) AnimationClip::SampleTrack(*t, seconds, p);
        return p;
    }
};

}  // namespace

TEST_F(HumanoidTest, TheSkeletonStandsAboutOnePointEightHigh) {
    Figure f = Make(Graph());
    EXPECT_EQ(f.rig->boneCount(), 19);
    EXPECT_NEAR(f.rig->attachmentPoint(attachments::kHat)->position().y, kHumanoidHeight, 0.01f);
    EXPECT_NEAR(f.At(bones::kLeftFoot).y, 0.08f, 0.01f);
    EXPECT_LT(f.At(bones::kLeftHand).x, 0);  // facing +z, left is -x
    EXPECT_GT(f.At(bones::kRightHand).x, 0);
    EXPECT_EQ(f.rig->attachmentPoint(attachments::kRightHandGrip)->parent(),
              f.rig->FindBone(bones::kRightHand));
}

TEST_F(HumanoidTest, RunSwingsTheFeetInTurnAndBouncesTheHips) {
    Figure f = Make(Graph());
    f.animator->Play("Run");
    float leftMin = 1e9f, leftMax = -1e9f, hipMin = 1e9f, hipMax = -1e9f;
    float crossed = 0;  // the feet on opposite sides of the hips at once
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 0.025 s cover 0.6 s of the run, and the extremes are gathered over all of
        // them.
        f.animator->Evaluate(0.6f / 24);
        const float left = f.At(bones::kLeftFoot).z, right = f.At(bones::kRightFoot).z;
        leftMin = std::min(leftMin, left);
        leftMax = std::max(leftMax, left);
        hipMin = std::min(hipMin, f.At(bones::kHips).y);
        hipMax = std::max(hipMax, f.At(bones::kHips).y);
        // The product is negative when one foot is ahead of z = 0 and the other behind: 0.2 and
        // -0.15 give -0.03, which passes the check below. Feet that move together never bring it
        // under its starting 0.
        crossed = std::min(crossed, left * right);
    }
    EXPECT_GT(leftMax - leftMin, 0.4f);  // metres of stride
    EXPECT_LT(crossed, -0.02f);
    EXPECT_GT(hipMax - hipMin, 0.03f);
}

TEST_F(HumanoidTest, CrossFadeFromIdleToRunBlendsTheTwo) {
    const HumanoidClips& c = SharedHumanoidClips();
    Figure f = Make(Graph());
    f.animator->Evaluate(0.3f);
    f.animator->CrossFade("Run", 0.4f);
    f.animator->Evaluate(0.2f);
    // Idle has played 0.3 s and then 0.2 s more under the fade, so it is sampled at 0.5 s; run
    // began with the fade and is at 0.2 s. Half of the 0.4 s fade is done, so the shown pose
    // should lie midway.
    const Quat idle = Sample(*c.idle, bones::kLeftUpperLeg, 0.5f).rotation;
    const Quat run = Sample(*c.run, bones::kLeftUpperLeg, 0.2f).rotation;
    const Quat shown = f.Local(bones::kLeftUpperLeg);
    // Were the two poses nearly the same, the midpoint checks below would pass without any
    // blending.
    ASSERT_GT(Angle(idle, run), 10);
    EXPECT_NEAR(Angle(shown, idle), Angle(idle, run) / 2, 0.5f);
    EXPECT_NEAR(Angle(shown, run), Angle(idle, run) / 2, 0.5f);
}

TEST_F(HumanoidTest, AnArmsLayerWavesWithoutTouchingTheRest) {
    Figure waving = Make(Graph(), "waving");
    Figure running = Make(Graph(), "running");
    for (Figure* f : {&waving, &running}) f->animator->Play("Run");
    waving.animator->SetLayerWeight(waving.animator->GetLayerIndex("Arms"), 1);
    // Both figures take identical steps, so their base layers stay in phase and a difference
    // between them can come only from the arms layer.
    for (int i = 0; i < 10; ++i)
        for (Figure* f : {&waving, &running}) f->animator->Evaluate(0.033f);

    EXPECT_GT(waving.At(bones::kRightHand).y, waving.At(bones::kHead).y);
    EXPECT_LT(running.At(bones::kRightHand).y, running.At(bones::kChest).y);
    for (std::string_view bone : {bones::kHips, bones::kChest, bones::kHead, bones::kLeftUpperLeg,
                                  bones::kRightLowerLeg, bones::kLeftFoot}) {
        SCOPED_TRACE(bone);
        EXPECT_LT(Angle(waving.Local(bone), running.Local(bone)), 0.01f);
    }
}

TEST_F(HumanoidTest, LoopsJoinWithoutASeamAndTheDeathEndsLyingDown) {
    const HumanoidClips& c = SharedHumanoidClips();
    for (const ClipRef& clip : {c.idle, c.run, c.jump, c.fall, c.death, c.victory, c.wave}) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->tracks().empty());
        if (!clip->loop()) continue;
        for (const BoneTrack& t : clip->tracks()) {
            // The track is sampled at both ends without an animator, which compares the first pose
            // with the last one before the loop starts over.
            const BonePose start = Sample(*clip, t.bone, 0),
                           end = Sample(*clip, t.bone, clip->length());
            EXPECT_LT(glm::distance(start.position, end.position), 1e-4f) << t.bone;
            EXPECT_LT(Angle(start.rotation, end.rotation), 0.05f) << t.bone;
        }
    }
    Figure f = Make(Graph());
    f.animator->Play("Death");
    // 60 steps of 1/30 s play two seconds of the death before the heights are read.
    for (int i = 0; i < 60; ++i) f.animator->Evaluate(1.0f / 30);
    EXPECT_LT(f.At(bones::kHips).y, 0.3f);
    EXPECT_LT(f.At(bones::kHead).y, 0.4f);
}
