/*
 * Checks which contact and trigger messages listeners get, on which side and in what order.
 * Recorder components on the objects write each message down as a line, and the tests build a
 * scene, step it and compare those lines, mostly with the repeated stays left out. Things are
 * moved by velocity, by teleport or by code between steps, some so fast that they meet only in
 * between. A Recorder can also run a handler on an enter, which lets a test change the world while
 * messages are being told.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/contacts.h"
#include "engine/scene/world.h"
#include "tests/engine/physics/motor_fixture.h"

namespace engine::testing {
namespace {

// Writes down what it hears, and may act on an enter.
struct Recorder final : Component, ICollisionListener, ITriggerListener {
    // Lines in the order they were told, such as "enter Floor" or "trigger exit Lift". The name is
    // that of the other side's object, so the tests depend on how objects are named.
    std::vector<std::string> heard;
    // The latest collision message of any kind, an exit included; trigger messages leave it alone.
    Collision last;
    // Run with the other side's collider on both kinds of enter; may be left empty.
    std::function<void(Collider& other)> onEnter;

    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        // Written down before the handler runs, as the handler may destroy the other object and
        // its name with it.
        heard.push_back("trigger enter " + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        heard.push_back("trigger stay " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        heard.push_back("trigger exit " + other.gameObject().name());
    }
    void Note(const char* what, const Collision& c) {
        heard.push_back(std::string(what) + " " + c.gameObject().name());
        last = c;
        // The handler comes last because it may destroy this recorder's own object; no member is
        // read after it returns.
        if (std::string(what) == "enter" && onEnter) onEnter(*c.collider);
    }
    // Compares whole lines, so "enter Floor" doesn't count a "trigger enter Floor".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }
    // The lines with stays folded away.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // Looks for "stay" anywhere in the line, so an object whose name contains that word would
        // lose its enters and exits as well.
        for (const auto& h : heard)
            if (h.find("stay") == std::string::npos) out.push_back(h);
        return out;
    }
};

class ContactTest : public MotorTest {};

TEST_F(ContactTest, EnterStayAndExitReachEveryListenerOfBothSidesOnceAStep) {
    GameObject& floor = Floor();
    GameObject& ball = Ball("Ball", {0, 1, 0});
    auto& first = ball.AddComponent<Recorder>();
    // Two recorders on one object show that each listener is told, not just the first one found.
    auto& second = ball.AddComponent<Recorder>();
    auto& ground = floor.AddComponent<Recorder>();
    Steps(60);
    EXPECT_EQ(first.Count("enter Floor"), 1);
    EXPECT_EQ(second.Count("enter Floor"), 1);
    EXPECT_EQ(ground.Count("enter Ball"), 1);
    EXPECT_GT(first.Count("stay Floor"), 10);
    // Both sides must hear the same number of stays, so neither is skipped or told twice in a
    // step.
    EXPECT_EQ(first.Count("stay Floor"), ground.Count("stay Ball"));
    ASSERT_FALSE(first.last.contacts.empty());
    // The one contact is turned round for each listener: the normal points towards the listener's
    // own side, hence 1 for the ball and -1 for the floor.
    EXPECT_NEAR(first.last.contacts[0].normal.y, 1, 1e-3f) << "towards the ball";
    EXPECT_NEAR(ground.last.contacts[0].normal.y, -1, 1e-3f) << "towards the floor";
    EXPECT_NEAR(first.last.contacts[0].point.y, 0, 0.02f);
    // For a mass of 1, gravity adds 9.81 x 0.02, about 0.196, in one step, and the floor has to
    // give the same back.
    EXPECT_NEAR(first.last.impulse.y, 9.81f * 0.02f, 0.05f) << "holding up one step of weight";
    // In a message, collider is the other side and thisCollider the listener's own.
    EXPECT_EQ(first.last.collider.Get(), floor.GetComponent<Collider>());
    EXPECT_EQ(first.last.thisCollider.Get(), ball.GetComponent<Collider>());

    Body(ball).SetPosition({0, 5, 0});
    // Enough steps for the exit to be told, but far too few for the ball to fall back from y = 5.
    Steps(3);
    EXPECT_EQ(first.Count("exit Floor"), 1);
    EXPECT_EQ(ground.Count("exit Ball"), 1);
    EXPECT_EQ(first.Changes(), (std::vector<std::string>{"enter Floor", "exit Floor"}));
}

TEST_F(ContactTest, AChildCollidersContactsReachItsBodysObjectToo) {
    Floor();
    GameObject& body = Object("Body", {0, 1, 0});
    GameObject& foot = Object("Foot", {0, 1, 0}, &body.transform());
    // The collider is on the child and the Rigidbody on the parent, so one contact has to be told
    // at both objects.
    foot.AddComponent<SphereCollider>();
    body.AddComponent<Rigidbody>();
    auto& atBody = body.AddComponent<Recorder>();
    auto& atFoot = foot.AddComponent<Recorder>();
    Steps(60);
    EXPECT_EQ(atBody.Count("enter Floor"), 1);
    EXPECT_EQ(atFoot.Count("enter Floor"), 1);
}

TEST_F(ContactTest, TriggersHearKinematicTeleportedAndFreeBodies) {
    GameObject& zone = Box("Zone", {0, 0, 0}, Vec3{2}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    auto& z = zone.AddComponent<Recorder>();
    GameObject& lift = Box("Lift", {0, 0, 5}, Vec3{0.5f});
    Body(lift).SetKinematic(true);
    auto& l = lift.AddComponent<Recorder>();
    GameObject& rock = Ball("Rock", {5, 0, 0}, 0.2f);
    Body(rock).SetUseGravity(false);
    // Both things start outside the zone, which reaches from -1 to 1, so nothing is heard yet.
    Steps(2);
    // The lift is moved in through its transform and later out through its body, so both routes
    // have to be noticed.
    lift.transform().SetPosition({0, 0, 0.5f});  // moved in by code
    Steps(2);
    // The rock's near side is at x = 0.3 and the lift's at 0.25, so the two don't touch and the
    // lift hears of the zone alone.
    Body(rock).SetPosition({0.5f, 0, 0});  // teleported in
    Steps(2);
    Body(lift).SetPosition({0, 0, 5});
    Steps(2);
    // The rock is still inside at the end, so no exit is listed for it.
    EXPECT_EQ(z.Changes(), (std::vector<std::string>{"trigger enter Lift", "trigger enter Rock",
                                                     "trigger exit Lift"}));
    EXPECT_EQ(l.Changes(), (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
}

// A trigger hears each part of a body that is in it: one deep inside, where no face is near, as
// well as one that only just reaches through a face, and not one that stops short of it.
TEST_F(ContactTest, ATriggerHearsEachPartOfABodyInItDeepOrJustThrough) {
    GameObject& zone = Box("Zone", {0, 0, 0}, Vec3{10}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    auto& z = zone.AddComponent<Recorder>();
    GameObject& body = Object("Body", {0, 0, 0});
    GameObject& inner = Object("Inner", {0, 0, 0}, &body.transform());
    // With radius 0.5 this ball begins at x = 5.1, just 0.1 outside the zone's face at 5, so at
    // first Inner alone is heard.
    GameObject& outer = Object("Outer", {5.6f, 0, 0}, &body.transform());
    inner.AddComponent<SphereCollider>();
    outer.AddComponent<SphereCollider>();
    body.AddComponent<Rigidbody>().SetUseGravity(false);
    Steps(10);
    EXPECT_EQ(z.Changes(), (std::vector<std::string>{"trigger enter Inner"}));
    // Ten steps make one enter and nine stays.
    EXPECT_EQ(z.Count("trigger stay Inner"), 9) << "deep inside, every step";

    Body(body).SetPosition({-0.2f, 0, 0});  // the outer ball now reaches 0.1 through the face
    Steps(2);
    Body(body).SetPosition({-0.05f, 0, 0});  // and now stops 0.05 short of it
    Steps(2);
    // Takes both balls out; Outer has already left, so this adds the exit of Inner alone.
    Body(body).SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_EQ(z.Changes(), (std::vector<std::string>{"trigger enter Inner", "trigger enter Outer",
                                                     "trigger exit Outer", "trigger exit Inner"}));
}

TEST_F(ContactTest, ASmallFastTriggerIsHeardByWhatItPassesThrough) {
    GameObject& target = Box("Target", {0, 0, 5}, {1, 1, 0.3f}, false);
    auto& t = target.AddComponent<Recorder>();
    GameObject& dart = Ball("Dart", {0, 0, 0}, 0.05f);
    dart.GetComponent<SphereCollider>()->_isTrigger = true;
    Body(dart).SetKinematic(true);
    for (int i = 1; i <= 20; ++i) {
        // Each step covers 0.8, more than the target's depth of 0.3: the sixth and seventh steps
        // go from z = 4.8 to 5.6, right across the target at 4.85 to 5.15.
        dart.transform().SetPosition({0, 0, i * 40 * 0.02f});  // 40 units a second
        Steps(1);
    }
    EXPECT_EQ(t.Changes(), (std::vector<std::string>{"trigger enter Dart", "trigger exit Dart"}));
}

// Things that never overlap at the end of a step, only in between (the positions are chosen so):
// the contact is told all the same, to both sides, and ends on the next step.
TEST_F(ContactTest, FastThingsAndTriggersMeetBetweenSteps) {
    struct Case {
        const char* name;
        std::function<void(ContactTest&)> build;  // makes "Mover" and "Still"
        // Called before each of the 20 measured steps, with step counting from 1.
        std::function<void(GameObject& mover, int step)> drive;
    };
    const Case cases[] = {
        {"a fast continuous ball through a small still trigger",
         [](ContactTest& t) {
             // The ball ends its steps at whole metres. At z = 5 it reaches 5.1 and at z = 6 it
             // begins at 5.9, while the coin fills 5.4 to 5.6, so they overlap only in between.
             GameObject& coin = t.Ball("Still", {0, 0, 5.5f}, 0.1f, false);
             coin.GetComponent<SphereCollider>()->_isTrigger = true;
             GameObject& ball = t.Ball("Mover", {0, 0, 0}, 0.1f);
             Body(ball).SetUseGravity(false);
             Body(ball)._collisionDetection = CollisionDetection::Continuous;
         },
         [](GameObject& ball, int step) {
             // Set once, after the settling steps; with gravity off the ball keeps this speed and
             // is still at z = 0 when the count begins.
             if (step == 1) Body(ball).SetVelocity({0, 0, 50});  // a metre a step
         }},
        {"a fast continuous ball across the path of a small trigger flying at 40 units a second",
         [](ContactTest& t) {
             // "Still" is just the name the loop below looks up; in this case that object flies
             // too, moved by the drive function.
             GameObject& dart = t.Ball("Still", {-4.4f, 0, 5}, 0.1f);
             dart.GetComponent<SphereCollider>()->_isTrigger = true;
             Body(dart).SetKinematic(true);
             GameObject& ball = t.Ball("Mover", {0, 0, 0}, 0.1f);
             Body(ball).SetUseGravity(false);
             Body(ball)._collisionDetection = CollisionDetection::Continuous;
         },
         [](GameObject& ball, int step) {
             if (step == 1) Body(ball).SetVelocity({0, 0, 50});  // a metre a step
             // The dart crosses the ball's path between the fifth and sixth steps, as the ball
             // does the dart's.
             GameObject& dart = *World::Current().Find("Still");
             // The dart is at x = -0.4 after step 5 and at 0.4 after step 6, while the ball goes
             // from z = 5 to 6. Both reach x = 0, z = 5.5 halfway through the sixth step, yet at
             // the step ends their centres are about 0.64 apart, well over the 0.2 of their radii.
             dart.transform().SetPosition({-4.4f + step * 40 * 0.02f, 0, 5.5f});
         }},
        {"a small trigger flown by code at 40 units a second into a standing character",
         [](ContactTest& t) {
             t.Floor();
             t.Character("Still", {0, 0, 5}, 0.25f);
             GameObject& dart = t.Ball("Mover", {0, 1, 0.6f}, 0.05f);
             dart.GetComponent<SphereCollider>()->_isTrigger = true;
             Body(dart).SetKinematic(true);
         },
         [](GameObject& dart, int step) {
             // Steps 5 and 6 put the dart at z = 4.6 and 5.4, on either side of the character at z
             // = 5.
             dart.transform().SetPosition({0, 1, 0.6f + step * 40 * 0.02f});
         }},
        {"a small free trigger flying at 40 units a second into a resting block",
         [](ContactTest& t) {
             t.Floor();
             t.Box("Still", {0, 0.15f, 5}, {1, 0.3f, 0.3f});
             // Starting at 0.6 and moving 0.8 a step, the dart stands at z = 4.6 and then 5.4,
             // while the block fills only 4.85 to 5.15.
             GameObject& dart = t.Ball("Mover", {0, 0.15f, 0.6f}, 0.05f);
             dart.GetComponent<SphereCollider>()->_isTrigger = true;
             Body(dart).SetUseGravity(false);
         },
         [](GameObject& dart, int step) {
             if (step == 1) Body(dart).SetVelocity({0, 0, 40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, so that Find gives this case's objects. The
        // inner loop removes one object of that name at a time until none is found, which needs
        // each to be gone at once.
        for (const char* name : {"Floor", "Still", "Mover"})
            while (GameObject* g = world().Find(name)) world().DestroyImmediate(*g);
        c.build(*this);
        GameObject& mover = *world().Find("Mover");
        GameObject& still = *world().Find("Still");
        auto& m = mover.AddComponent<Recorder>();
        auto& s = still.AddComponent<Recorder>();
        Steps(10);  // the still one settles
        // What was heard while settling, such as a block landing on the floor, is thrown away so
        // that only the flight is compared.
        m.heard.clear();
        s.heard.clear();
        for (int i = 1; i <= 20; ++i) {
            c.drive(mover, i);
            Steps(1);
        }
        EXPECT_EQ(m.Changes(),
                  (std::vector<std::string>{"trigger enter Still", "trigger exit Still"}));
        EXPECT_EQ(s.Changes(),
                  (std::vector<std::string>{"trigger enter Mover", "trigger exit Mover"}));
    }
}

TEST_F(ContactTest, EndingAContactBySwitchingSidesOffTellsExitOnce) {
    struct Case {
        const char* name;
        // Ends the contact from the pad's side; the ball itself is left as it is.
        std::function<void(GameObject& floor)> end;
    };
    const std::vector<Case> cases = {
        {"collider off", [](GameObject& f) { f.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& f) { f.SetActive(false); }},
        {"turned trigger", [](GameObject& f) { f.GetComponent<BoxCollider>()->SetTrigger(true); }},
        {"layer apart",
         [](GameObject& f) {
             // The ball stays on layer 0, so moving the pad to layer 9 parts the two.
             Physics::IgnoreLayerCollision(9, 0);
             f.SetLayer(9);
         }},
    };
    float x = 0;
    std::vector<std::pair<GameObject*, Recorder*>> runs;
    for (const Case& c : cases) {
        GameObject& pad = Box("Pad", {x, -0.5f, 0}, {2, 1, 2}, false);
        // The ball starts resting on the pad's top at y = 0, so the contact is there within the
        // first steps.
        GameObject& ball = Ball("Ball", {x, 0.5f, 0});
        runs.push_back({&pad, &ball.AddComponent<Recorder>()});
        x += 4;
        (void)c;
    }
    Steps(10);
    // The runs were added in the order of the cases, so one index fits both.
    for (size_t i = 0; i < cases.size(); ++i) cases[i].end(*runs[i].first);
    Steps(10);
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto changes = runs[i].second->Changes();
        // At least two lines, not exactly two: a pad turned trigger, for one, may go on to report
        // the ball falling through it. The first two must still be the enter and its one exit.
        ASSERT_GE(changes.size(), 2u) << cases[i].name;
        EXPECT_EQ(changes[0], "enter Pad") << cases[i].name;
        EXPECT_EQ(changes[1], "exit Pad") << cases[i].name;
    }
}

TEST_F(ContactTest, HandlersMayDestroySwitchOffOrMoveAnything) {
    struct Case {
        const char* name;
        // Here other is the ball's collider and self the pad that carries the recorder.
        std::function<void(Collider& other, GameObject& self)> act;
    };
    const std::vector<Case> cases = {
        {"destroy other now",
         [](Collider& o, GameObject&) { o.world().DestroyImmediate(o.gameObject()); }},
        {"destroy self now", [](Collider&, GameObject& s) { s.world().DestroyImmediate(s); }},
        {"destroy other later", [](Collider& o, GameObject&) { Destroy(o.gameObject()); }},
        {"switch other off", [](Collider& o, GameObject&) { o.SetEnabled(false); }},
        {"deactivate self", [](Collider&, GameObject& s) { s.SetActive(false); }},
        {"teleport other",
         [](Collider& o, GameObject&) {
             o.attachedRigidbody()->SetPosition({0, 50, 0});
         }},
    };
    float x = 0;
    for (const Case& c : cases) {
        GameObject& pad = Box("Pad", {x, -0.5f, 0}, {2, 1, 2}, false);
        auto& watcher = pad.AddComponent<Recorder>();
        // A second listener on the same pad, so that a handler can destroy or switch off an object
        // that has more than one listener.
        auto& second = pad.AddComponent<Recorder>();
        GameObject& ball = Ball("Ball", {x, 0.6f, 0});
        ball.AddComponent<Recorder>();
        GameObject* self = &pad;
        // The action and the pointer are copied into the handler, because it runs during the steps
        // below, after the loop's own variables are gone.
        watcher.onEnter = [act = c.act, self](Collider& other) { act(other, *self); };
        (void)second;
        x += 4;
    }
    Steps(30);
    // The messages themselves aren't compared; the test asks that the steps run to their end with
    // no error or warning logged, whatever a handler did in the middle of being told.
    EXPECT_EQ(log::ErrorCount(), 0);
    EXPECT_EQ(log::WarningCount(), 0);
}

}  // namespace
}  // namespace engine::testing
