/*
 * Builds two state graphs, one for contestants and one for guards, each on the first call of its
 * accessor and then handed out as the same const object. Parameters go in first; then each helper
 * adds one layer with its states and transitions, tied together by name strings. The layers read
 * the same parameters, so one bool or trigger can move several of them at once, and the order of
 * adding fixes each layer's number.
 */
#include "content/characters/contestant_graph.h"

#include "content/characters/contestant_clips.h"
#include "content/characters/skeleton.h"

namespace content {

namespace {

using engine::AnimationGraph;
using engine::AnimationLayer;
using engine::BlendPoint;

// Puts clip i at i * step on the blend axis. With step 1 the points are 0, 1, 2; with step 2 they
// are 0, 2, 4, so an odd value lies halfway between two clips.
template <size_t N>
std::vector<BlendPoint> ByIndex(const std::array<ClipRef, N>& clips, float step = 1) {
    std::vector<BlendPoint> points;
    for (size_t i = 0; i < N; ++i) points.push_back({clips[i], static_cast<float>(i) * step});
    return points;
}

void AddParameters(AnimationGraph& g) {
    for (const char* f :
         {"VelocityX", "VelocityZ", "ClimbY", "randomValue", "HoldingMotion", "Weapon", "Pushing"})
        g.AddFloat(f);
    g.AddFloat("MoveMotion", 1);  // a light push until the snowball grows
    for (const char* b : {"Jumping", "Climbing", "Dead", "Sitting", "IsHolding"}) g.AddBool(b);
    for (const char* t : {"Block", "Falldown", "Attack"}) g.AddTrigger(t);
}

void AddBase(AnimationGraph& g, const ContestantClips& c) {
    AnimationLayer& base = g.AddLayer("Base");
    // The walk clip stands at both -1 and 0.45, so going backwards uses it too. A VelocityZ of
    // 0.725 lies halfway between walk and run.
    base.AddBlendState("Ground", "VelocityZ",
                       {{c.walk, -1}, {c.idle, 0}, {c.walk, 0.45f}, {c.run, 1}});
    base.AddState("Jump", c.jump);
    base.AddState("Fall", c.fall);
    // Hand over hand once a metre climbed ("ClimbY" is half the height).
    base.AddState("Climb", c.climb).MotionTime("ClimbY", 2);
    base.AddBlendState("Die", "randomValue", ByIndex(c.deaths));
    base.AddState("Revive", c.revive);
    base.AddBlendState("Win", "randomValue", ByIndex(c.wins));
    // No transition leads into Win, Knockback, Tug, ActionRPS or RPSHorror, so they have to be
    // played by name.
    base.AddState("Knockback", c.knockback);
    base.AddState("Tug", c.tug);
    base.AddState("Sit", c.sit);
    base.AddBlendState("Push", "MoveMotion", {{c.pushHeavy, 0}, {c.pushWalk, 1}});
    base.AddState("PushIdle", c.pushIdle);
    base.AddBlendState("Falldown", "randomValue", ByIndex(c.falldowns, 2));
    base.AddState("ActionRPS", c.rpsAction);
    base.AddState("RPSHorror", c.rpsHorror);
    // The same clip that sits at Weapon 2 in the combat layer's Attack blend, hence the window of
    // 1.5 to 2.5 on the transition into this state.
    base.AddState("AttackSpin", c.attacks[2]);

    base.AddAnyStateTransition("Die").If("Dead").Duration(0.12f);
    base.AddAnyStateTransition("Falldown").If("Falldown").IfNot("Dead").Duration(0.1f);
    // The spinning weapon swings the whole body; every other weapon swings in the combat layer.
    base.AddAnyStateTransition("AttackSpin")
        .If("Attack")
        .IfNot("Dead")
        .Greater("Weapon", 1.5f)
        .Less("Weapon", 2.5f)
        .Duration(0.08f);
    base.AddAnyStateTransition("Sit").If("Sitting").IfNot("Dead").Duration(0.2f);

    base.AddTransition("Ground", "Climb").If("Climbing").Duration(0.15f);
    base.AddTransition("Ground", "Jump").If("Jumping").Duration(0.1f);
    // Listed ahead of PushIdle, whose condition is weaker: with Pushing 1 and VelocityZ 0.5 both
    // hold, and the walking push comes first.
    base.AddTransition("Ground", "Push").Greater("Pushing", 0.5f).Greater("VelocityZ", 0.1f);
    base.AddTransition("Ground", "PushIdle").Greater("Pushing", 0.5f);
    base.AddTransition("Jump", "Climb").If("Climbing").Duration(0.15f);
    // "Jumping" has to stay on while the figure is in the air: clearing it lands from Jump or
    // Fall, and a Jump whose clip runs out while it is on passes to Fall.
    base.AddTransition("Jump", "Ground").IfNot("Jumping").Duration(0.1f);
    base.AddTransition("Jump", "Fall").ExitTime(1).Duration(0.2f);
    base.AddTransition("Fall", "Climb").If("Climbing").Duration(0.15f);
    base.AddTransition("Fall", "Ground").IfNot("Jumping").Duration(0.12f);
    base.AddTransition("Climb", "Ground").IfNot("Climbing").Duration(0.15f);
    base.AddTransition("Die", "Revive").IfNot("Dead").Duration(0.1f);
    base.AddTransition("Revive", "Ground").ExitTime(1).Duration(0.2f);
    base.AddTransition("Knockback", "Ground").ExitTime(1).Duration(0.2f);
    base.AddTransition("Falldown", "Ground").ExitTime(1).Duration(0.2f);
    base.AddTransition("AttackSpin", "Ground").ExitTime(1).Duration(0.15f);
    base.AddTransition("Sit", "Ground").IfNot("Sitting").Duration(0.2f);
    for (const char* push : {"Push", "PushIdle"}) {
        base.AddTransition(push, "Ground").Less("Pushing", 0.5f).Duration(0.2f);
        base.AddTransition(push, "Jump").If("Jumping").Duration(0.1f);
    }
    base.AddTransition("Push", "PushIdle").Less("VelocityZ", 0.1f).Duration(0.2f);
    base.AddTransition("PushIdle", "Push").Greater("VelocityZ", 0.1f).Duration(0.2f);
}

void AddCombat(AnimationGraph& g, const ContestantClips& c) {
    AnimationLayer& combat =
        g.AddLayer("Combat", 0, engine::BoneMask{}.Add(std::string(bones::kChest)));
    // Stances and attacks are both indexed by "Weapon", so entry i of one must belong to the same
    // weapon as entry i of the other.
    combat.AddBlendState("Armed", "Weapon", ByIndex(c.stances));
    combat.AddBlendState("Attack", "Weapon", ByIndex(c.attacks));
    combat.AddState("Block", c.block);
    combat.AddState("Unarmed", c.empty);

    // This brings the layer to Unarmed once. The loop after it needs ToSelf because the layer is
    // by then in Unarmed already, and a trigger would otherwise stay set until the revive.
    combat.AddAnyStateTransition("Unarmed").If("Dead").Duration(0.1f);
    // While dead, triggers are used up here and nothing plays.
    for (const char* trigger : {"Attack", "Block", "Falldown"})
        combat.AddAnyStateTransition("Unarmed").If("Dead").If(trigger).ToSelf().Duration(0);
    combat.AddAnyStateTransition("Attack").If("Attack").IfNot("Dead").ToSelf().Duration(0.06f);
    combat.AddAnyStateTransition("Block").If("Block").IfNot("Dead").ToSelf().Duration(0.05f);
    combat.AddTransition("Attack", "Armed").ExitTime(1).Duration(0.12f);
    combat.AddTransition("Block", "Armed").ExitTime(1).Duration(0.12f);
    combat.AddTransition("Unarmed", "Armed").IfNot("Dead").Duration(0.2f);
}

void AddCarry(AnimationGraph& g, const ContestantClips& c) {
    AnimationLayer& carry = g.AddLayer("Carry", 1,
                                       engine::BoneMask{}
                                           .Add(std::string(bones::kLeftShoulder))
                                           .Add(std::string(bones::kRightShoulder)));
    // This layer runs at full weight, so Free plays the empty clip to leave the arms to the layers
    // below.
    carry.AddState("Free", c.empty);
    carry.AddBlendState("Holding", "HoldingMotion", {{c.holdDown, 0}, {c.holdUp, 1}});
    carry.AddTransition("Free", "Holding").If("IsHolding").IfNot("Dead").Duration(0.15f);
    carry.AddTransition("Holding", "Free").IfNot("IsHolding").Duration(0.2f);
    // Conditions chained on one transition must all hold, so letting go and dying each need their
    // own way out of Holding.
    carry.AddTransition("Holding", "Free").If("Dead").Duration(0.1f);
}

std::shared_ptr<const AnimationGraph> MakeContestantGraph() {
    const ContestantClips& c = SharedContestantClips();
    auto g = std::make_shared<AnimationGraph>("Contestant");
    AddParameters(*g);
    // Base, Combat, Carry: kContestantCombatLayer is 1 and relies on this order.
    AddBase(*g, c);
    AddCombat(*g, c);
    AddCarry(*g, c);
    return g;
}

std::shared_ptr<const AnimationGraph> MakeGuardGraph() {
    const ContestantClips& c = SharedContestantClips();
    auto g = std::make_shared<AnimationGraph>("Guard");
    g->AddFloat("randomValue");
    g->AddTrigger("Shot");
    AnimationLayer& base = g->AddLayer("Base");
    base.AddBlendState("Aim", "randomValue", {{c.rifleIdle, 0}, {c.sniperIdle, 1}});
    base.AddBlendState("Shot", "randomValue", {{c.rifleShot, 0}, {c.sniperShot, 1}});
    // ToSelf lets a second shot during a recoil start the recoil anew.
    base.AddAnyStateTransition("Shot").If("Shot").ToSelf().Duration(0.03f);
    base.AddTransition("Shot", "Aim").ExitTime(1).Duration(0.1f);
    return g;
}

}  // namespace

const std::shared_ptr<const AnimationGraph>& ContestantGraph() {
    static const std::shared_ptr<const AnimationGraph> s_graph = MakeContestantGraph();
    return s_graph;
}

const std::shared_ptr<const AnimationGraph>& GuardGraph() {
    static const std::shared_ptr<const AnimationGraph> s_graph = MakeGuardGraph();
    return s_graph;
}

}  // namespace content
