/*
 * Drives a guard through its aimed shot in a simulated world and checks turning, tracer, sound,
 * blood and callback at chosen moments. The fixture owns the sounds, blood template, animation
 * graph and target that the guard points at, so a test builds its guard first, then calls
 * SetTarget, then advances time. The checks sit just before and just after two moments: 0.3 s
 * after the call for the bang, 0.5 s for hit and callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/ai_guar.h"
#include "tests/support/engine_fixture.h"

namespace Game {
namespace {

using engine::Vec3;

class GuardTest : public engine::testing::EngineTest {
protected:
    GuardTest() {
        // 8000 samples at 8000 Hz last 1 s, so a bang begun at 0.3 s still counts as playing when
        // a test looks at 1 s.
        gun._clip = engine::AudioClip::FromPcm16("bang", 1, 8000, std::vector<int16_t>(8000));
        misfire._clip = engine::AudioClip::FromPcm16("click", 1, 8000, std::vector<int16_t>(8000));
        blood.name = "Blood";
        blood.build = [](engine::GameObject& root) { root.SetTag("Blood"); };
        auto graph = std::make_shared<engine::AnimationGraph>("Guard");
        graph->AddTrigger("Shot");
        // The default of 0.5 is neither the 0 expected of a rifle nor the 1 of a sniper, so a
        // guard that failed to write the parameter would be noticed.
        graph->AddFloat("randomValue", 0.5f);
        guardGraph = graph;
        target = &engine::Build("Target").At({0, 0, 10}).transform();
    }

    AI_Guar& Guard(GuarType type, bool withLine) {
        auto root = engine::Build("Guard").At({0, 3, 0});
        AI_Guar* guard = nullptr;
        {
            engine::World::BuildScope scope(world());
            root.Child("Model").With<engine::Animator>(
                [&](engine::Animator& a) { a._graph = guardGraph; });
            // Both guns start hidden, which makes an active one proof that the guard switched it
            // on.
            auto rifle = root.Child("Rifle").Active(false);
            auto sniper = root.Child("Sniper").Active(false);
            auto rifleMuzzle = root.Child("RifleMuzzle").At({0.3f, 1.4f, 0.8f});
            auto sniperMuzzle = root.Child("SniperMuzzle").At({0.3f, 1.6f, 1.4f});
            engine::LineRenderer* tracer =
                withLine ? &root.Child("Tracer").Add<engine::LineRenderer>() : nullptr;
            guard = &root.Add<AI_Guar>();
            guard->guarType = type;
            // Model has to stay the first child created, because it is fetched here by index 0.
            guard->_goCharacter = &root.transform().GetChild(0).gameObject();
            // Index 0 is the rifle and 1 the sniper, in the models and the muzzles alike; the
            // tests rely on that order.
            guard->gunModel = {&rifle.object(), &sniper.object()};
            guard->shootingPos = {&rifleMuzzle.transform(), &sniperMuzzle.transform()};
            guard->shotBlood = &blood;
            guard->line = tracer;
            guard->_shootSfx = {&gun};
            guard->_sfxBlankShoot = &misfire;
        }
        Frames(1);
        return *guard;
    }

    std::vector<engine::GameObject*> Bloods() { return world().FindGameObjectsWithTag("Blood"); }
    int Playing(const DIderazodu::AudioConfig& config) {
        int n = 0;
        // Configs are compared by address, and overlapping shots of one sound count separately.
        for (auto* s : world().FindObjectsOfType<DIderazodu::AudioScript>())
            if (!s->isFree() && s->config() == &config) ++n;
        return n;
    }

    DIderazodu::AudioConfig gun, misfire;
    engine::Template blood;
    std::shared_ptr<const engine::AnimationGraph> guardGraph;
    engine::Transform* target = nullptr;
};

TEST_F(GuardTest, AGuardWithoutATracerTurnsAndFiresButNeverHitsOrCallsBack) {
    AI_Guar& guard = Guard(GuarType::Rifle, false);
    EXPECT_TRUE(guard.gunModel[0]->activeSelf());
    EXPECT_FALSE(guard.gunModel[1]->activeSelf());
    EXPECT_FLOAT_EQ(guard.animator()->GetFloat("randomValue"), 0);

    int calls = 0;
    guard.SetTarget(*target, [&] { ++calls; });
    // From (0, 3, 0) to (0, 0, 10) the direction is about (0, -0.29, 0.96). A guard that turned
    // without pitching would score 0.96 in the dot product and fail.
    const Vec3 aim = glm::normalize(target->position() - guard.transform().position());
    EXPECT_NEAR(glm::dot(guard.transform().forward(), aim), 1, 1e-4f) << "pitched down on it";
    EXPECT_TRUE(guard.animator()->GetBool("Shot"));
    RunSeconds(1);
    EXPECT_TRUE(Bloods().empty());
    EXPECT_EQ(Playing(gun), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(GuardTest, ASniperShotDrawsItsTracerFromItsOwnMuzzleAndHitsWhereTheTargetRan) {
    AI_Guar& guard = Guard(GuarType::Sniper, true);
    EXPECT_TRUE(guard.gunModel[1]->activeSelf());
    EXPECT_FALSE(guard.gunModel[0]->activeSelf());
    EXPECT_FLOAT_EQ(guard.animator()->GetFloat("randomValue"), 1);
    EXPECT_FALSE(guard.line->enabled()) << "hidden between shots";

    int calls = 0;
    guard.SetTarget(*target, [&] { ++calls; });
    RunSeconds(0.2);
    EXPECT_FALSE(guard.line->enabled());
    EXPECT_EQ(Playing(gun), 0);
    // The target moves once before the bang and once before the hit, so x = 2 in the tracer and x
    // = 3 in the blood show that each reads the position at its own moment.
    target->SetPosition({2, 0, 10});
    RunSeconds(0.1);
    ASSERT_TRUE(guard.line->enabled()) << "0.3 s after the call";
    EXPECT_EQ(Playing(gun), 1);
    ASSERT_EQ(guard.line->_points.size(), 2u);
    EXPECT_EQ(guard.line->_points[0], guard.shootingPos[1]->position());
    EXPECT_EQ(guard.line->_points[1], Vec3(2, 1.25f, 10));
    target->SetPosition({3, 0, 10});
    RunSeconds(0.15);
    EXPECT_TRUE(guard.line->enabled()) << "0.45 s after the call";
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Bloods().empty());
    RunSeconds(0.1);
    EXPECT_FALSE(guard.line->enabled());
    EXPECT_EQ(calls, 1);
    const auto bloods = Bloods();
    ASSERT_EQ(bloods.size(), 1u);
    EXPECT_EQ(bloods[0]->transform().position(), Vec3(3, 1.25f, 10));
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GuardTest, QuickShotsOverlapWhileTheCancellingFormKeepsOnlyTheLast) {
    AI_Guar& guard = Guard(GuarType::Rifle, true);
    // Calls at 0 and 0.1 s bang at 0.3 and 0.4 s and hit at 0.5 and 0.6 s; by 0.7 s both hits are
    // there.
    guard.SetTarget(*target);
    RunSeconds(0.1);
    guard.SetTarget(*target);
    RunSeconds(0.2);
    EXPECT_EQ(Playing(gun), 1) << "the first bang, 0.3 s after the first call";
    RunSeconds(0.1);
    EXPECT_EQ(Playing(gun), 2) << "the second, 0.1 s later";
    RunSeconds(0.3);
    EXPECT_EQ(Bloods().size(), 2u);

    for (auto* b : Bloods()) world().DestroyImmediate(*b);
    int calls = 0;
    EXPECT_FLOAT_EQ(guard.SetTarget(*target, false, [&] { ++calls; }), 0.5f);
    RunSeconds(0.2);
    // This call comes 0.2 s after the first. Uncancelled, the first would call back at 0.5 s, but
    // at 0.65 s the count is still 0, and the second shot raises it by 0.75 s.
    guard.SetTarget(*target, false, [&] { ++calls; });
    RunSeconds(0.45);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1) << "the first shot was cancelled";
    EXPECT_EQ(Bloods().size(), 1u);

    guard.SetTarget(*target, true, [&] { ++calls; });
    RunSeconds(0.3);
    EXPECT_EQ(Playing(misfire), 1);
    RunSeconds(0.3);
    EXPECT_EQ(calls, 2) << "a blank shot still calls back";
    EXPECT_EQ(Bloods().size(), 1u) << "and leaves no hit";
}

}  // namespace
}  // namespace Game
