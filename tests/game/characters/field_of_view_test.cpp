/*
 * Checks which targets a fighter's field of view lists and how it paces its attacks. Fighter
 * builds the scene and the component, Target adds colliders on the searched layer, and each
 * stepped frame refreshes the list, the sight flag and the time of the last attack, which the
 * tests then read. Changes to range, angle or targets show only after a frame has run, so each is
 * followed by at least one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/characters/character_animator.h"
#include "game/characters/field_of_view.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class FieldOfViewTest : public ContestantTest {
protected:
    // A fighter at the origin facing +z, with an animator that has the "Attack" trigger.
    FieldOfView& Fighter(bool withAnimator = true) {
        Slab({0, 0, 0}, {30, 1, 30});
        engine::World::BuildScope build(world());
        fighter = Spawn({0, 0, 0}, "Fighter");
        fighter.node->AddComponent<CharacterAnimator>();
        if (withAnimator) {
            auto graph = std::make_shared<engine::AnimationGraph>("Fighter");
            graph->AddTrigger("Attack");
            for (const char* flag : {"Jumping", "Climbing", "Dead"}) graph->AddBool(flag);
            for (const char* value : {"VelocityZ", "ClimbY"}) graph->AddFloat(value);
            world()
                .CreateObject("Model", &fighter.node->transform())
                .AddComponent<engine::Animator>()
                ._graph = graph;
        }
        FieldOfView& fov = fighter.node->AddComponent<FieldOfView>();
        fov.radius = 5;
        // The angle is the full width of the cone, so 90 reaches 45 degrees to either side of
        // forward.
        fov.angle = 90;
        // The fighter is on this layer too, so its own capsule is among the colliders in reach,
        // yet it is not listed as a target.
        fov.targetMask = engine::LayerMask::Of(Character::kLayerAlive);
        // Objects start on layer 0, so walls block sight without further setup, and the targets,
        // moved to another layer, do not block each other.
        fov.obstructionMask = engine::LayerMask::Of(0);
        return fov;
    }

    engine::Transform& Target(const char* name, Vec3 at) {
        engine::GameObject& g = world().CreateObject(name);
        g.transform().SetPosition(at);
        g.SetLayer(Character::kLayerAlive);
        g.AddComponent<engine::SphereCollider>()._radius = 0.3f;
        return g.transform();
    }

    // Keeps the order of the component's list, so the comparisons below check order as well as
    // content.
    std::vector<std::string> Seen(const FieldOfView& fov) {
        std::vector<std::string> names;
        for (const auto& t : fov.visibleTargets) names.push_back(t->gameObject().name());
        return names;
    }

    Contestant fighter{};
};

TEST_F(FieldOfViewTest, TheConeSeesWhatIsAheadInReachAndInTheOpen) {
    FieldOfView& fov = Fighter();
    Target("Ahead", {0.5f, 0, 3});
    Target("Beside", {3, 0, 0.1f});  // 88 degrees off the forward axis
    // At a distance of 6 with a radius of 0.3, its nearest point is 5.7 away, still outside the
    // reach of 5.
    Target("Far", {0, 0, 6});
    // About 27 degrees off forward and 3.4 away, this one is within both cone and reach. Only the
    // wall, placed halfway along the line to it, keeps it out.
    Target("Hidden", {-1.5f, 0, 3});
    engine::GameObject& wall = world().CreateObject("Wall");
    wall.transform().SetPosition({-0.75f, 0.5f, 1.5f});
    wall.AddComponent<engine::BoxCollider>()._size = {0.3f, 3, 0.3f};
    Frames(1);
    EXPECT_EQ(Seen(fov), std::vector<std::string>{"Ahead"});
    EXPECT_TRUE(fov.canSeeTarget);

    fov.angle = 360;
    Frames(1);
    EXPECT_EQ(Seen(fov), (std::vector<std::string>{"Ahead", "Beside"}));
    Target("Behind", {0, 0, -2});
    // It shares the fighter's position, so there is no direction to measure an angle from, and it
    // must still count as seen.
    Target("Inside", {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Seen(fov), (std::vector<std::string>{"Ahead", "Beside", "Inside"}))
        << "all round but the exact back, and one standing on the fighter";

    // With no reach left, the list and the flag must both be cleared rather than keep the last
    // result.
    fov.radius = 0;
    Frames(1);
    EXPECT_TRUE(fov.visibleTargets.empty());
    EXPECT_FALSE(fov.canSeeTarget);
}

TEST_F(FieldOfViewTest, OneColliderInReachCountsAsNothingWhenTheFighterIsNotOnTheMask) {
    FieldOfView& fov = Fighter();
    // Off the mask, the fighter's capsule no longer counts. The lone target is then the only
    // collider found, which is taken as nothing; a second one makes both visible.
    fighter.node->SetLayer(9);
    Target("Ahead", {0, 0, 3});
    Frames(1);
    EXPECT_TRUE(fov.visibleTargets.empty());
    Target("Second", {0.5f, 0, 3});
    Frames(1);
    EXPECT_EQ(Seen(fov), (std::vector<std::string>{"Ahead", "Second"}));
}

TEST_F(FieldOfViewTest, AttacksComeAtOnceAndThenNoSoonerThanTheCooldown) {
    FieldOfView& fov = Fighter();
    engine::Transform& target = Target("Ahead", {0, 0, 3});
    std::vector<double> attacks;
    auto run = [&](double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            // An attack is noticed by a change of its time stamp across one frame, so stepping
            // frame by frame is what keeps two attacks from being counted as one.
            const double before = fov.lastAttackTime;
            Frames(1);
            if (fov.lastAttackTime != before) attacks.push_back(fov.lastAttackTime);
        }
    };
    // Attacks fall at about 0, 1 and 2 seconds; the next would come at 3, after the run has ended.
    run(2.5);
    ASSERT_EQ(attacks.size(), 3u) << "at once, then each second";
    EXPECT_NEAR(attacks[1] - attacks[0], 1, 0.02);
    EXPECT_TRUE(fighter.node->GetComponentInChildren<engine::Animator>()->GetBool("Attack"));

    // Out of sight for half a second: the second still runs from the last attack.
    attacks.clear();
    const double last = fov.lastAttackTime;
    target.SetPosition({0, 0, 20});
    // The first run ended about half a second after its last attack, so the cooldown is nearly
    // over when the target returns. The check below sets only the earliest time allowed.
    run(0.5);
    target.SetPosition({0, 0, 3});
    run(1);
    ASSERT_FALSE(attacks.empty());
    EXPECT_GE(attacks[0], last + 1);

    // The target now stands exactly at the new radius of 3, with its sphere reaching in to 2.7.
    // The last argument becomes the cooldown, as the spacing below shows.
    fov.SetRange(Weapon::Spin, 3, 360, 0.5f);
    EXPECT_EQ(fov.radius, 3);
    EXPECT_EQ(fov.angle, 360);
    attacks.clear();
    run(2.02);
    ASSERT_GE(attacks.size(), 4u);
    for (size_t i = 1; i < attacks.size(); ++i)
        EXPECT_NEAR(attacks[i] - attacks[i - 1], 0.5, 0.02) << "every half second";

    // Only attacking is switched off; the search goes on and still reports the target.
    fov.canAttack = false;
    attacks.clear();
    run(1.5);
    EXPECT_TRUE(attacks.empty());
    EXPECT_TRUE(fov.canSeeTarget);
}

TEST_F(FieldOfViewTest, WithoutAnAnimatorThereIsNoAttackAndTheClockIsLeftAlone) {
    FieldOfView& fov = Fighter(false);
    Target("Ahead", {0, 0, 3});
    Frames(10);
    EXPECT_TRUE(fov.canSeeTarget);
    // Minus infinity is the starting value, which makes a first attack due at once. It must stay
    // when no attack could be played.
    EXPECT_EQ(fov.lastAttackTime, -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace Game::testing
