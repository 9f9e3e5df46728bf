/*
 * Pushes views through ViewHelper and follows them on the ViewContainer's stack through opening,
 * blocking, closing and a change of scene. A push is a coroutine that answers some frames later,
 * so PushNow() runs frames until it has its view. Opening and closing then take further frames in
 * real time, and a view accepts input once it is open and nothing covers it. Tests that need a
 * settled view run 30 frames, or 0.5 s, first.
 */
#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "engine/tween/tween_manager.h"
#include "framework/views/view_container.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using namespace engine;
using engine::testing::EngineTest;

namespace {

struct Host : Component {};

// The asset name is taken by value because the coroutine outlives the call that starts it. The
// separate flag is needed since a refused push also answers, with null; both pointers have to stay
// valid until then.
Task<> Push(std::string asset, View** out, bool* done) {
    *out = co_await ViewHelper::PushAsync(asset);
    *done = true;
}

class Views : public EngineTest {
protected:
    Views() {
        engine.scenes().Register("one", [](Scene&) {});
        engine.scenes().Register("two", [](Scene&) {});
        engine.scenes().LoadSceneNow(0);
        host = &world().CreateObject("host").AddComponent<Host>();
        // The host carries the detached pushes, so it has to survive the change of scene.
        world().DontDestroyOnLoad(host->gameObject());
        Register("Views/Plain", [](View&) {});
        Register("Views/Instant", [](View& v) {
            v._openDuration = 0;
            v._closeDuration = 0;
        });
        Register("Views/Hides", [](View& v) { v._hideOnBlock = true; });
        Register("Views/Slide", [](View& v) {
            GameObject& part = world_().CreateObject("part", &v.transform());
            auto& e = part.AddComponent<ViewTransitionEntity>();
            e._insertTime = 0.5f;
            auto move = std::make_unique<ViewTransitionTransformMove>();
            move->_keepEnd = false;
            move->_valueStart = Vec3{0};
            move->_valueEnd = Vec3{100, 0, 0};
            e._transitions.push_back(std::move(move));
            // Called last, once the part is in place with its component, so that the view finds
            // it.
            v.GetTransitionEntities();
        });
    }
    // Static, so that the set-up lambdas, which capture nothing, can reach the world.
    static World& world_() { return World::Current(); }
    template <class F>
    void Register(const std::string& path, F setUp) {
        // Drops the six characters of "Views/", so "Views/Plain" is named "Plain". The lambda
        // holds setUp by value, as it runs for each view made, long after Register() has returned.
        engine.assets().RegisterTemplate(path, Template{path.substr(6), [setUp](GameObject& root) {
                                                            root.AddComponent<CanvasGroup>();
                                                            setUp(root.AddComponent<View>());
                                                        }});
    }
    // Pushes and runs frames until the push has answered.
    View* PushNow(const std::string& asset) {
        View* v = nullptr;
        bool done = false;
        StartDetached(*host, Push(asset, &v, &done));
        // The limit of ten frames turns a push that never answers into a null view instead of an
        // endless loop.
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
        return v;
    }
    size_t Stack() { return ViewContainer::Instance()->views().size(); }
    Host* host;
};

}  // namespace

TEST_F(Views, APushWhileAnotherLoadsGetsNothingAndALaterOneBlocksTheFirst) {
    View *a = nullptr, *b = nullptr;
    bool doneA = false, doneB = false;
    StartDetached(*host, Push("Views/Plain", &a, &doneA));
    StartDetached(*host, Push("Views/Plain", &b, &doneB));
    // No frame has run yet, so the second push is turned down at once and not queued behind the
    // first.
    EXPECT_TRUE(doneB);
    EXPECT_EQ(b, nullptr);
    Frames(2);
    ASSERT_NE(a, nullptr);
    View* c = PushNow("Views/Plain");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(a->interactable());
    EXPECT_EQ(ViewContainer::Instance()->GetTopView(), c);
}

TEST_F(Views, OpeningTakesItsRealTimeAlsoWhenTheGameIsPaused) {
    Time::SetTimeScale(0);
    View* v = PushNow("Views/Plain");
    ASSERT_NE(v, nullptr);
    int opened = 0;
    v->onOpenEnd.Connect([&] { ++opened; });
    EXPECT_FALSE(v->interactable());
    Frames(12);  // 0.2 s
    EXPECT_EQ(opened, 0);
    // That makes 21 frames, or 0.35 s, past the 0.3 s an opening takes.
    Frames(9);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(v->interactable());
}

TEST_F(Views, ZeroDurationsOpenAndCloseAtOnce) {
    View* v = PushNow("Views/Instant");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->interactable());
    int closed = 0;
    v->onCloseEnd.Connect([&] { ++closed; });
    // A Ref turns empty when its object is destroyed, so it can be asked after v has become
    // unusable.
    Ref<GameObject> object = &v->gameObject();
    v->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Stack(), 0u);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(Views, ClosingTheTopRevealsTheOneBelowAfterTheCloseEnds) {
    View* below = PushNow("Views/Plain");
    Frames(30);
    View* top = PushNow("Views/Plain");
    Frames(30);
    top->Close();
    // The view leaves the stack as soon as it starts to close, but the one below stays blocked
    // until the closing has run out.
    EXPECT_EQ(Stack(), 1u);
    EXPECT_FALSE(below->interactable());
    Frames(30);
    EXPECT_TRUE(below->interactable());
}

TEST_F(Views, AViewThatHidesWhenCoveredIsShownAgainWithShowEvents) {
    View* below = PushNow("Views/Hides");
    Frames(30);
    std::vector<std::string> events;
    // Connected after the first opening, so what is recorded stems from the return: a show, and no
    // second open.
    below->onShowStart.Connect([&] { events.push_back("show"); });
    below->onOpenStart.Connect([&] { events.push_back("open"); });
    View* top = PushNow("Views/Plain");
    Frames(30);
    EXPECT_FALSE(below->gameObject().activeSelf());
    top->Close();
    Frames(60);
    EXPECT_TRUE(below->gameObject().activeSelf());
    EXPECT_TRUE(below->interactable());
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
}

TEST_F(Views, AnInsertedEntityMovesInItsShareOfTheOpening) {
    View* v = PushNow("Views/Slide");
    ASSERT_NE(v, nullptr);
    RectTransform& part = RectTransform::Of(v->transform().Find("part")->gameObject());
    // The move starts at 0.5 and is 1 long, in units of the opening time. With 0.3 s per unit it
    // runs from 0.15 s to 0.45 s.
    EXPECT_NEAR(v->sequence().duration(), 1.5f, 1e-4f);
    Frames(6);  // 0.1 s: not started (it starts at 0.15 s)
    EXPECT_NEAR(part._anchoredPosition.x, 0, 1e-3f);
    Frames(12);  // 0.3 s: halfway through its 0.3 s share
    // At an even pace the part moves 100 / 18 = 5.6 a frame, so 12 allows about two frames either
    // way.
    EXPECT_NEAR(part._anchoredPosition.x, 50, 12);
    Frames(12);  // 0.5 s: done
    EXPECT_NEAR(part._anchoredPosition.x, 100, 1e-3f);
}

TEST_F(Views, ACloseRemovesThatVeryViewOnce) {
    View* a = PushNow("Views/Instant");
    View* b = PushNow("Views/Instant");
    View* c = PushNow("Views/Instant");
    b->Close();  // not the top one
    // No frame has run since the first close, so the object still exists; the call must not take
    // another view off the stack.
    b->Close();  // and again
    ASSERT_EQ(Stack(), 2u);
    EXPECT_EQ(ViewContainer::Instance()->views()[0].Get(), a);
    EXPECT_EQ(ViewContainer::Instance()->views()[1].Get(), c);
    EXPECT_FALSE(a->interactable());  // still under c
}

TEST_F(Views, AChangeOfSceneClosesEveryView) {
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 3; ++i) objects.emplace_back(&PushNow("Views/Plain")->gameObject());
    engine.scenes().LoadScene("two");
    Frames(1);
    // The stack is empty after one frame, while the objects may take until their closing ends,
    // hence the further 30 frames before the Refs are checked.
    EXPECT_EQ(Stack(), 0u);
    Frames(30);
    for (auto& o : objects) EXPECT_FALSE(o);
}
