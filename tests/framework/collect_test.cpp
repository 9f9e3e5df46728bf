/*
 * Drives collect bursts from LCollectHelper::Spawn to their destination and checks item counts,
 * flight positions, arrival times and reported events. Spawn turns an amount into a number of
 * items through the config's table, finds the destination enabled for that config and sends each
 * item through the config's steps. The destination then reports the beginning, the share landed so
 * far and the end. The fixture supplies a small config and a canvas, and tests change the config
 * before spawning. The Halton sequence is tested alone, without the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_script.h"
#include "framework/collect/l_collect.h"
#include "framework/collect/l_collect_config.h"
#include "framework/collect/l_collect_destination.h"
#include "framework/collect/l_utils_halton_sequence.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using engine::Vec3;
using engine::testing::EngineTest;

namespace {

class Collect : public EngineTest {
protected:
    // An item lives 0.5 s with these steps, 0.2 s out and 0.3 s back, and a burst spreads its
    // spawns over 0.5 s. The expected times in the burst test are built from these numbers.
    Collect() {
        engine.scenes().Register("s", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        coin = {"Coin", [](engine::GameObject& root) {
                    engine::RectTransform::Of(root);
                    root.AddComponent<LCollectItem>();
                }};
        config._spawnPrefab = &coin;
        config._spawnDuration = 0.5f;
        // The first item of a burst heads for 10 units along x, which the burst test uses to check
        // its position in flight.
        config._spawnSamplePositions = {{10, 0, 0}, {0, 10, 0}};
        config._spawnCountInput = {1, 10, 100};
        config._spawnCountOutput = {1, 5, 10};
        auto& out = config.AddStep<LCollectStepActionMoveStraight>();
        out._journey = LCollectStepActionMove::Journey::Spawn;
        out._startAtCenter = true;
        out._duration = 0.2f;
        auto& back = config.AddStep<LCollectStepActionMoveStraight>();
        back._journey = LCollectStepActionMove::Journey::Return;
        back._duration = 0.3f;
        canvas = &world().CreateObject("Canvas");
    }

    // A destination under the canvas at x, noting what it is told with the game time.
    LCollectDestination& Destination(float x, bool enabled = true) {
        engine::World::BuildScope scope(world());
        engine::GameObject& o = world().CreateObject("Wallet", &canvas->transform());
        // The canvas stays at the origin, so this local position is also the world position that
        // items must reach.
        o.transform().SetLocalPosition({x, 500, 0});
        auto& d = o.AddComponent<LCollectDestination>();
        d._config = &config;
        d.SetEnabled(enabled);
        d.eventReturnBegin.Add(Delegate<int>::Lambda(
            this, 1, [this](int amount) { log.push_back("begin " + std::to_string(amount)); }));
        // Fractions and arrivals grow together, so the same index in both belongs to the same
        // landing.
        d.eventReturn.Add(Delegate<float>::Lambda(this, 2, [this](float f) {
            fractions.push_back(f);
            arrivals.push_back(engine::Time::time());
        }));
        d.eventReturnEnd.Add(Delegate<>::Lambda(this, 3, [this] {
            log.push_back("end");
            endedAt = engine::Time::time();
        }));
        return d;
    }

    int Items() { return static_cast<int>(world().FindObjectsOfType<LCollectItem>().size()); }

    engine::Template coin;
    LCollectConfig config;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> log;
    std::vector<float> fractions, arrivals;
    float endedAt = -1;
};

}  // namespace

TEST_F(Collect, AnAmountIsWorthItsItemsByTheTable) {
    // Amounts between two entries are interpolated: 55 lies halfway from 10 to 100, giving 7.5,
    // expected as 8; 5 gives 1 + 4/9 * 4 = 2.78, expected as 3. Above the last entry the count
    // stays at 10, and zero or less is worth nothing.
    const int cases[][2] = {{1, 1}, {10, 5}, {55, 8}, {1000, 10}, {0, 0}, {-3, 0}, {5, 3}};
    for (const auto& c : cases) EXPECT_EQ(config.GetSpawnCount(c[0]), c[1]) << c[0];
    // With no table at all the count is 0.
    LCollectConfig empty;
    EXPECT_EQ(empty.GetSpawnCount(10), 0);
}

TEST_F(Collect, ABurstFliesItsItemsOneByOneAndReportsEachArrival) {
    LCollectDestination& wallet = Destination(300);
    int completed = 0;
    LCollectHelper::Spawn(config, 3, {0, 0, 0}, [&] { ++completed; });  // 3 is worth 2 items
    // The beginning is reported inside Spawn, and it carries the amount 3, not the 2 items it is
    // worth.
    EXPECT_EQ(log, std::vector<std::string>{"begin 3"});
    auto bursts = world().FindObjectsOfType<LCollect>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->transform().parent(), &canvas->transform());
    // The burst is added as the canvas's last child, after the wallet.
    EXPECT_EQ(&canvas->transform().GetChild(canvas->transform().childCount() - 1),
              &bursts[0]->transform());

    RunSeconds(0.1);  // the first item is on its way out from the centre to its place
    auto items = world().FindObjectsOfType<LCollectItem>();
    ASSERT_EQ(items.size(), 1u);
    const float x = items[0]->transform().localPosition().x;
    // Halfway through the 0.2 s way out, the item should be near 5 of its 10 units. The wide range
    // allows for easing and frame steps.
    EXPECT_GT(x, 2);
    EXPECT_LT(x, 8);
    RunSeconds(0.5);  // the first has landed; the second spawned at 0.5 s
    EXPECT_EQ(Items(), 1);
    // The fraction is items landed over items expected, here 1 of 2.
    EXPECT_EQ(fractions, std::vector<float>{0.5f});
    RunSeconds(1.5);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(arrivals.size(), 2u);
    // These are readings of the game clock, not times since Spawn. They match because no time is
    // run before the burst starts.
    EXPECT_NEAR(arrivals[0], 0.5, 0.05);  // spawned at once, out 0.2 s, back 0.3 s
    EXPECT_NEAR(arrivals[1], 1.0, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 3", "end"}));
    EXPECT_NEAR(endedAt, 1.0, 0.05);
    EXPECT_EQ(completed, 1);
    // The burst object removes itself once its last item has landed.
    EXPECT_TRUE(world().FindObjectsOfType<LCollect>().empty());
    EXPECT_EQ(wallet.transform().position().x, 300);
}

TEST_F(Collect, OverlappingBurstsShareTheCounters) {
    Destination(0);
    config._spawnCountInput = {3};
    config._spawnCountOutput = {3};
    LCollectHelper::Spawn(config, 3, {0, 0, 0}, nullptr);
    Frames(1);
    // The first burst has already taken its 3 items, so changing the table now affects only the
    // second, which gets 2.
    config._spawnCountOutput = {2};
    LCollectHelper::Spawn(config, 2, {0, 0, 0}, nullptr);
    RunSeconds(3);
    ASSERT_EQ(fractions.size(), 5u);
    // Both bursts count towards one total of 3 + 2 = 5 before the first item lands, so each
    // landing adds a fifth instead of starting a new count for its own burst. The beginning and
    // end are still reported once per burst.
    const float expect[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(fractions[i], expect[i]);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 3", "begin 2", "end", "end"}));
}

TEST_F(Collect, NothingToSpawnOrNowhereToGo) {
    int completed = 0;
    // Without a destination the completion callback still runs, and does so before Spawn returns,
    // so a caller waiting for it is not left hanging.
    LCollectHelper::Spawn(config, 5, {0, 0, 0}, [&] { ++completed; });  // no destination
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(world().FindObjectsOfType<LCollect>().empty());

    Destination(0);
    LCollectHelper::Spawn(config, 0, {0, 0, 0}, [&] { ++completed; });  // worth no items
    // A burst without items still reports its beginning at once, but its end and callback come
    // later, as time runs.
    EXPECT_EQ(log, std::vector<std::string>{"begin 0"});
    RunSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0", "end"}));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Items(), 0);
}

TEST_F(Collect, ADisabledDestinationTakesItselfOffItsStack) {
    LCollectDestination& first = Destination(0);
    LCollectDestination& second = Destination(100);
    EXPECT_EQ(LCollectDestinationHelper::Get(&config), &second);  // the latest enabled
    first.SetEnabled(false);                                      // not on top: the top one stays
    EXPECT_EQ(LCollectDestinationHelper::Get(&config), &second);
    second.SetEnabled(false);  // and the disabled one is not left to receive bursts
    EXPECT_EQ(LCollectDestinationHelper::Get(&config), nullptr);
    // Enabling puts the destination back on the stack, so one that was switched off can receive
    // bursts again.
    first.SetEnabled(true);
    EXPECT_EQ(LCollectDestinationHelper::Get(&config), &first);
    // Destroying an enabled destination must take it off as well, or Get would return a pointer to
    // a destroyed component.
    world().DestroyImmediate(first.gameObject());
    EXPECT_EQ(LCollectDestinationHelper::Get(&config), nullptr);
}

TEST(HaltonSequence, StepsThroughBasesTwoThreeAndFive) {
    // The sequence state is static, so the test resets it to start from index 1.
    LUtilsHaltonSequence::Reset();
    // Each value mirrors the index's digits behind the point. Index 4 is 100 in base 2, giving
    // 1/8, and 11 in base 3, giving 1/3 + 1/9 = 4/9. Index 5 is 10 in base 5, giving 1/25 = 0.04.
    const float x[] = {0.5f, 0.25f, 0.75f, 0.125f};
    const float y[] = {1.0f / 3, 2.0f / 3, 1.0f / 9, 4.0f / 9};
    const float z[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.04f};
    for (int i = 0; i < 5; ++i) {
        // The fifth call advances only z, one step past base 5's single digits, while x and y are
        // left out.
        EXPECT_EQ(LUtilsHaltonSequence::Increment(i < 4, i < 4, true), i + 1);
        const Vec3 p = LUtilsHaltonSequence::currentPosition;
        if (i < 4) {
            EXPECT_FLOAT_EQ(p.x, x[i]);
            EXPECT_NEAR(p.y, y[i], 1e-6);
        }
        EXPECT_NEAR(p.z, z[i], 1e-6);
    }
    // An axis left out keeps its value, while its counter still moves on.
    EXPECT_FLOAT_EQ(LUtilsHaltonSequence::currentPosition.x, 0.125f);
    LUtilsHaltonSequence::Reset();
    // The returned index counts calls even when no axis is updated, and the zero position shows
    // that Reset clears the old values too.
    EXPECT_EQ(LUtilsHaltonSequence::Increment(false, false, false), 1);
    EXPECT_EQ(LUtilsHaltonSequence::currentPosition, Vec3{0});
}

TEST_F(Collect, PathAndScaleStepsBringTheItemHomeAlongItsCurve) {
    config._steps.clear();
    auto& path = config.AddStep<LCollectStepActionMovePath>();
    path._journey = LCollectStepActionMove::Journey::Return;
    path._pathType = engine::PathType::CubicBezier;
    path._points = {{0, 1, 0}, {0, 1, 0}};  // both handles straight above the start
    path._duration = 0.5f;
    auto& shrink = config.AddStep<LCollectStepActionScale>();
    // Join runs the scaling beside the path instead of after it. Both last 0.5 s, so the item is
    // at half size when it lands.
    shrink._addType = LCollectStep::AddType::Join;
    shrink._value = {0.5f, 0.5f, 0.5f};
    shrink._duration = 0.5f;
    // The sample position is the burst's centre, so the path starts at the origin.
    config._spawnSamplePositions = {{0, 0, 0}};
    config._spawnCountOutput = {1, 1, 1};
    Destination(300);

    std::vector<Vec3> landed, scales;
    LCollectDestinationHelper::Get(&config)->eventReturn.Add(
        Delegate<float>::Lambda(&landed, 0, [&](float) {
            // The item still exists while eventReturn is raised, which lets the listener read its
            // final position and scale.
            for (LCollectItem* item : world().FindObjectsOfType<LCollectItem>()) {
                landed.push_back(item->transform().position());
                scales.push_back(item->transform().localScale());
            }
        }));
    LCollectHelper::Spawn(config, 1, {0, 0, 0}, nullptr);
    bool bent = false;  // high up while still near the start's side: off the straight line
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        for (LCollectItem* item : world().FindObjectsOfType<LCollectItem>()) {
            const Vec3 p = item->transform().position();
            // On the straight line to (300, 500) an item at height 400 would already be at x =
            // 240, so x below 100 proves the curve.
            bent = bent || (p.y > 400 && p.x < 100);
        }
    }
    EXPECT_TRUE(bent);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_NEAR(landed[0].x, 300, 1e-3);
    EXPECT_NEAR(landed[0].y, 500, 1e-3);
    EXPECT_NEAR(scales[0].x, 0.5f, 1e-4);

    const struct {
        engine::PathType type;
        size_t points;
        bool ok;
    } checks[] = {{engine::PathType::CubicBezier, 2, true},
                  {engine::PathType::CubicBezier, 3, false},
                  {engine::PathType::CatmullRom, 3, true},
                  {engine::PathType::Linear, 0, true}};
    for (const auto& c : checks) {
        LCollectStepActionMovePath p;
        p._pathType = c.type;
        p._points.resize(c.points);
        EXPECT_EQ(p.CheckPoints(), c.ok);
    }
}

TEST_F(Collect, AnAudioStepPlaysItsSoundWhenTheItemGetsThere) {
    AudioConfig chime;
    // 8000 samples at 8000 a second make a 1 s sound, long enough to be still playing at the 0.3 s
    // check.
    chime._clip = engine::AudioClip::FromPcm16("chime", 1, 8000, std::vector<int16_t>(8000));
    config._steps.clear();
    auto& sound = config.AddStep<LCollectStepAudio>();
    // An inserted step starts at its own time in the item's sequence, here 0.2 s, rather than
    // after the step before it.
    sound._isInserted = true;
    sound._insertTime = 0.2f;
    // The interval keeps the item going for 0.4 s. The reference to the sound step is used again
    // after this call, so adding a step must not move the earlier ones.
    config.AddStep<LCollectStepInterval>()._duration = 0.4f;
    config._spawnCountOutput = {1, 1, 1};
    sound._audio = &chime;
    Destination(0);
    LCollectHelper::Spawn(config, 1, {0, 0, 0}, nullptr);
    const auto playing = [&] {
        int n = 0;
        // Counts scripts by the address of their config, so sounds from other configs do not
        // matter.
        for (AudioScript* s : world().FindObjectsOfType<AudioScript>()) n += s->config() == &chime;
        return n;
    };
    RunSeconds(0.1);
    EXPECT_EQ(playing(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(playing(), 1);
    RunSeconds(0.5);
    // The item reports its landing once its steps are done, even though none of them moves it.
    EXPECT_EQ(fractions, std::vector<float>{1});
}
