/*
 * Follows the scene loader through its whole sequence: fade in, load the scene behind the screen,
 * report progress, fade out. The fixture registers two scenes, a loader template and the factory
 * asset that points to it, and listeners write each event with its real time into notes. Tests
 * start a load, run enough frames and then read the order, values and spacing of those notes. They
 * also cover loads that are dropped, unknown or broken off, and a plain scene change without a
 * factory.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/loader/l_factory.h"
#include "framework/loader/scene_loader.h"
#include "framework/loader/scene_loader_helper.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using engine::testing::EngineTest;

namespace {

// One line per loader event, with the real time it came at.
struct Note {
    std::string what;
    float value;
    double at;  // real seconds
};

class Loader : public EngineTest {
protected:
    Loader() {
        // Registration order gives the indices, Home 0 and Lobby 1, which the tests use with Load.
        // The floor object in Lobby lets a test see whether the scene was built again.
        engine.scenes().Register("Home", [](engine::Scene&) {});
        engine.scenes().Register("Lobby", [](engine::Scene& s) {
            engine::World::Current().CreateObjectIn(s, "lobby floor");
        });
        engine.scenes().LoadSceneNow(0);
        engine.assets().RegisterTemplate("Loader", {"Loader", [this](engine::GameObject& root) {
                                                        auto& l = root.AddComponent<SceneLoader>();
                                                        // The durations are read when the template is built,
                                                        // so a test that wants another value must set it
                                                        // before calling Made.
                                                        l._fadeInDuration = fadeIn;
                                                        l._fadeOutDuration = fadeOut;
                                                        l._loadMinDuration = minDuration;
                                                        ++made;
                                                    }});
        engine.assets().RegisterAsset<LFactory>(LFactory::ResourcePath(), [this] {
            auto f = std::make_unique<LFactory>();
            f->_sceneLoaderPrefab = engine.assets().LoadTemplate("Loader");
            return f;
        });
    }

    SceneLoader& Made() {
        // The loader is made here from the factory's template, before the first load, so that the
        // listeners are in place for the first event.
        SceneLoaderHelper::LazyInit();
        SceneLoader* l = SceneLoader::Instance();
        EXPECT_NE(l, nullptr);
        Listen(*l);
        return *l;
    }

    void Listen(SceneLoader& l) {
        // The lambda keeps only the pointer to the text, which is fine for the string literals
        // passed below because they live as long as the program.
        auto note = [this](const char* what) {
            return Delegate<>::Lambda(this, static_cast<int>(what[0]), [this, what] {
                // Unscaled time keeps running when the time scale is 0, so the spacing of notes
                // means real seconds in every test.
                notes.push_back({what, 0, engine::Time::State().unscaledTime});
            });
        };
        l._onFadeInStart.Add(note("in start"));
        l._onFadeInEnd.Add(note("in end"));
        l._onFadeOutStart.Add(note("out start"));
        l._onFadeOutEnd.Add(note("out end"));
        l._onLoadProgress.Add(Delegate<float>::Lambda(this, 0, [this](float p) {
            notes.push_back({"progress", p, engine::Time::State().unscaledTime});
        }));
    }

    // Gives the first match. The pointer goes into the vector, so it holds only until another note
    // is added or the notes are cleared.
    const Note* Find(const std::string& what) const {
        for (const Note& n : notes)
            if (n.what == what) return &n;
        return nullptr;
    }
    std::vector<float> Progress() const {
        std::vector<float> out;
        for (const Note& n : notes)
            if (n.what == "progress") out.push_back(n.value);
        return out;
    }
    std::string Active() const { return engine::World::Current().activeScene().name(); }

    float fadeIn = 0.5f, fadeOut = 0.3f, minDuration = 0;
    int made = 0;
    std::vector<Note> notes;
};

}  // namespace

TEST_F(Loader, WithoutAMinimumTimeProgressGoesFromTheLoadStraightToOne) {
    SceneLoader& l = Made();
    SceneLoaderHelper::Load("Lobby");
    EXPECT_TRUE(l.isTransiting());
    Frames(20);  // a third of a second: still fading in, the new scene held back
    EXPECT_EQ(Active(), "Home");
    // Together 120 frames, or two seconds, against 0.5 s of fade-in and 0.3 s of fade-out.
    Frames(100);
    EXPECT_FALSE(l.isTransiting());
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(SceneLoader::Instance(), &l);  // the loader survived the change

    // Runs of equal events are folded into one, since the number of progress notes depends on how
    // many frames the load takes.
    std::vector<std::string> order;
    for (const Note& n : notes)
        if (order.empty() || order.back() != n.what) order.push_back(n.what);
    EXPECT_EQ(order, (std::vector<std::string>{"progress", "in start", "in end", "progress",
                                               "out start", "out end"}));
    // 0, then 0.7 of the load's own value (0.9 once built, held back), then 1.
    const std::vector<float> p = Progress();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p.front(), 0);
    // The value before the last is 0.63, so without a minimum time nothing is reported between the
    // load's own share and 1.
    EXPECT_FLOAT_EQ(p[p.size() - 2], 0.7f * 0.9f);
    EXPECT_EQ(p.back(), 1);
    // Events can only come on a frame, so a measured span may be off by one frame; the small extra
    // covers rounding.
    EXPECT_NEAR(Find("in end")->at - Find("in start")->at, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(Find("out end")->at - Find("out start")->at, 0.3, 1.0 / 60 + 1e-6);
}

TEST_F(Loader, AMinimumTimeIsFilledWithProgressFromSevenTenthsToOne) {
    // Set before Made, as the loader copies it when it is built.
    minDuration = 2;
    SceneLoader& l = Made();
    l.Load(1);
    // Four seconds, comfortably more than 0.5 + 2 + 0.3.
    Frames(240);
    EXPECT_FALSE(l.isTransiting());
    const double loadStart = Find("in end")->at;
    const Note* out = Find("out start");
    ASSERT_NE(out, nullptr);
    // The fade-out starts when the minimum time since the end of the fade-in is over.
    EXPECT_NEAR(out->at - loadStart, 2.0, 2.0 / 60);
    // Collects the part of the progress that fills the waiting time. No frames run from here on,
    // so the pointers into notes stay good.
    std::vector<const Note*> climb;
    for (const Note& n : notes)
        if (n.what == "progress" && n.value >= 0.7f) climb.push_back(&n);
    // Two seconds are about 120 frames, so more than 60 notes shows a steady climb and not a few
    // jumps.
    ASSERT_GT(climb.size(), 60u);
    for (size_t i = 1; i < climb.size(); ++i) EXPECT_GE(climb[i]->value, climb[i - 1]->value);
    // Linear in real time: half way up about half way through what was left.
    const double loadDone = climb.front()->at;
    for (const Note* n : climb) {
        // 0.85 is the middle between 0.7 and 1. Only the first note to reach it counts, hence the
        // break.
        if (n->value >= 0.85f) {
            EXPECT_NEAR(n->at - loadDone, (2.0 - (loadDone - loadStart)) / 2, 2.0 / 60);
            break;
        }
    }
    EXPECT_EQ(climb.back()->value, 1);
}

TEST_F(Loader, LoadsAtATimeScaleOfZero) {
    minDuration = 1;
    SceneLoader& l = Made();
    // With scaled time standing still, a fade or wait measured by it would never end and the
    // loader would stay in transit.
    engine::Time::SetTimeScale(0);
    SceneLoaderHelper::Load("Lobby");
    Frames(60 * 2);  // fade-in, a second, fade-out: under two real seconds
    EXPECT_FALSE(l.isTransiting());
    EXPECT_EQ(Active(), "Lobby");
    // Scaled time never moved, so the sequence must have run on real time alone.
    EXPECT_EQ(engine::Time::time(), 0);
}

TEST_F(Loader, OneSequenceAtATime) {
    SceneLoader& l = Made();
    SceneLoaderHelper::Load("Lobby");
    SceneLoaderHelper::Load("Home");  // same frame: dropped
    Frames(10);
    l.Load(0);  // while fading in: dropped too
    Frames(100);
    EXPECT_EQ(Active(), "Lobby");
    int starts = 0;
    // Each comparison adds 0 or 1, so this counts the sequences that really began.
    for (const Note& n : notes) starts += n.what == "in start";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(made, 1);

    SceneLoaderHelper::Reload();  // the same scene again, through the whole sequence
    EXPECT_TRUE(l.isTransiting());
    // Taken before the frames that replace the scene. The old object is gone afterwards, so the
    // pointer is only compared and never followed.
    const engine::GameObject* floor = world().Find("lobby floor");
    Frames(100);
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_NE(world().Find("lobby floor"), floor);
    EXPECT_EQ(made, 1);
}

TEST_F(Loader, AnUnknownSceneStartsNothing) {
    SceneLoader& l = Made();
    engine::LogCapture log;
    // One request fails by name and one by index, as only 0 and 1 exist, and each logs an error.
    // With no notes at all, not even a first progress of 0, the sequence never began.
    SceneLoaderHelper::Load("Nowhere");
    l.Load(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(l.isTransiting());
    EXPECT_TRUE(notes.empty());
    SceneLoaderHelper::Load("Lobby");  // and the loader still takes a good one
    EXPECT_TRUE(l.isTransiting());
}

TEST_F(Loader, AFailingListenerEndsTheSequenceAndFreesTheLoader) {
    SceneLoader& l = Made();
    bool fail = true;
    // Throws at the end of the fade-in, while the loaded scene is still held back. The error must
    // end up in the log and not escape from Frames.
    l._onFadeInEnd.Add(Delegate<>::Lambda(&fail, 0, [&] {
        if (fail) throw std::runtime_error("the screen fell over");
    }));
    engine::LogCapture log;
    SceneLoaderHelper::Load("Lobby");
    Frames(60);
    EXPECT_TRUE(log.Contains("the screen fell over"));
    EXPECT_FALSE(l.isTransiting());
    EXPECT_EQ(Find("out start"), nullptr);
    // The abandoned load was let through rather than left to block the engine's queue.
    EXPECT_EQ(Active(), "Lobby");
    fail = false;
    // Cleared so that the search for "out end" can't find anything from the broken run, only from
    // the load that follows.
    notes.clear();
    SceneLoaderHelper::Load("Home");
    Frames(100);
    EXPECT_EQ(Active(), "Home");
    EXPECT_NE(Find("out end"), nullptr);
    SceneLoaderHelper::Load("Lobby");
    Frames(100);
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_NE(Find("out end"), nullptr);
}

TEST(LoaderWithoutFactory, ChangesScenesAndSaysTheScreenIsMissing) {
    // Uses a bare engine instead of the fixture, so no factory asset is registered. The clock is
    // declared first because the engine is built on it and must be destroyed before it.
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    engine.scenes().Register("Home", [](engine::Scene&) {});
    engine.scenes().Register("Lobby", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow(0);
    engine::LogCapture log;
    SceneLoaderHelper::Load("Lobby");
    engine.RunFrames(10);
    // Without a loading screen the helper still changes the scene directly and warns once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(engine.world().activeScene().name(), "Lobby");
}
