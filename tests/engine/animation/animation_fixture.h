// A small figure for animation tests: a rig of four bones and an animator on one object, with
// clips that hold or slide a bone so that a pose reads back as plain numbers.
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "support/engine_fixture.h"

namespace engine::testing {

using ClipRef = std::shared_ptr<const AnimationClip>;

class AnimationTest : public EngineTest {
public:
    AnimationTest()
        : figure(world().CreateObject("figure")),
          rig(Rig::Build(figure, MakeSkeleton())),
          animator(figure.AddComponent<Animator>()) {}

    // Root at the origin; Arm above it with a Hand on top; Leg below.
    static std::shared_ptr<const Skeleton> MakeSkeleton() {
        auto s = std::make_shared<Skeleton>();
        s->AddBone("Root", -1, Vec3{0});
        s->AddBone("Arm", "Root", Vec3{0, 1, 0});
        s->AddBone("Hand", "Arm", Vec3{0, 1, 0});
        s->AddBone("Leg", "Root", Vec3{0, -1, 0});
        s->AddAttachmentPoint("Grip", "Hand", Vec3{0, 0.5f, 0});
        return s;
    }

    // Holds bone at x (y and z of its bind pose) for the whole clip.
    static ClipRef Hold(const char* name, const char* bone, float x, float length = 1,
                        bool loop = true) {
        return Slide(name, bone, x, x, length, loop);
    }
    // Moves bone's x from one value to another over the clip.
    static ClipRef Slide(const char* name, const char* bone, float from, float to, float length = 1,
                         bool loop = true) {
        auto c = std::make_shared<AnimationClip>(name, length, loop);
        const Vec3 bind = MakeSkeleton()->bone(MakeSkeleton()->FindBone(bone)).bind.position;
        c->AddPositionKey(bone, 0, Vec3{from, bind.y, bind.z});
        c->AddPositionKey(bone, length, Vec3{to, bind.y, bind.z});
        return c;
    }

    float X(const char* bone) const { return rig.FindBone(bone)->localPosition().x; }

    void Use(std::shared_ptr<AnimationGraph> graph) { animator.SetGraph(std::move(graph)); }

    GameObject& figure;
    Rig& rig;
    Animator& animator;
};

}  // namespace engine::testing
