/*
 * Plays an AnimationGraph on a figure: it moves states on in time, takes transitions, mixes clips
 * into a pose and writes that to the rig's bones. Binding first flattens the graph into arrays
 * joined by index; calls that need them go through EnsureBound, so a new graph is picked up on
 * next use. Evaluate then steps the layers, poses them from the base up when a pose is due, and
 * delivers the gathered events last. A layer shows its current state, and while its next state is
 * set it is fading to that one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

const char* KindName(ParameterType t) {
    switch (t) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Checked once at binding, so that ConditionsHold can read a value without further tests: a float
// parameter keeps its number in f, the other kinds in i. IfNot turns down a trigger, and Equals
// and NotEqual turn down a float.
bool ConditionFits(ConditionMode mode, ParameterType type) {
    switch (mode) {
        case ConditionMode::If:
            return type == ParameterType::Bool || type == ParameterType::Trigger;
        case ConditionMode::IfNot: return type == ParameterType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == ParameterType::Float || type == ParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == ParameterType::Int;
    }
    return false;
}

}  // namespace

Animator::Animator() { m_events.reserve(8); }

// m_system is null once the animator has been disabled or the system has gone first, as both clear
// it.
Animator::~Animator() {
    if (m_system) m_system->Remove(*this);
}

// Without a current engine the animator joins no pass, and moves only if Evaluate is called on it
// directly.
void Animator::OnEnable() {
    if (Engine::HasCurrent()) Engine::Current().Module<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (m_system) m_system->Remove(*this);
}

// ---- binding ------------------------------------------------------------------------------

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    _graph = std::move(graph);
    EnsureBound();
}

// m_bindingDone tells "bound to no graph" from "not bound yet", since m_bound is null in both.
// Only the pointer is compared, so what is added to a graph after it was bound is not seen here.
void Animator::EnsureBound() {
    if (!m_bindingDone || m_bound != _graph) BindGraph();
}

// The bound records point into the graph's own layers, states and transitions, which m_bound keeps
// alive. Playback starts again in the default states and layer weights return to the graph's own;
// parameter values alone carry over, a trigger still set among them.
void Animator::BindGraph() {
    // Values that carry over to the new graph: same name (hash) and same kind.
    struct Kept {
        int hash;
        ParameterType type;
        ParameterValue value;
    };
    std::vector<Kept> kept;
    // Has to come before m_bound is replaced, as the kinds are read from the old graph. m_values,
    // m_parameterHashes and parameters() share one index.
    if (m_bound)
        for (size_t i = 0; i < m_values.size(); ++i)
            kept.push_back({m_parameterHashes[i], m_bound->parameters()[i].type, m_values[i]});

    m_bound = _graph;
    m_bindingDone = true;
    m_values.clear();
    m_parameterHashes.clear();
    m_conditions.clear();
    m_transitions.clear();
    m_motions.clear();
    m_states.clear();
    m_layers.clear();
    m_clips.clear();
    // With no graph there are no layers or clips, but the bone lists are still made to fit the
    // rig.
    if (!m_bound) {
        BindBones();
        return;
    }
    const AnimationGraph& g = *m_bound;

    for (const AnimationParameter& p : g.parameters()) {
        ParameterValue v{p.defaultFloat, p.defaultInt};
        for (const Kept& k : kept)
            if (k.hash == p.hash && k.type == p.type) v = k.value;
        m_values.push_back(v);
        m_parameterHashes.push_back(p.hash);
    }

    for (const AnimationLayer& def : g.layers()) {
        Layer& layer = m_layers.emplace_back();
        layer.def = &def;
        // The base layer has no layer beneath it to mix with, so it gets full weight whatever its
        // default says.
        layer.weight = m_layers.size() == 1 ? 1.0f : def.defaultWeight();
        layer.firstState = static_cast<int>(m_states.size());
        for (const AnimationState& s : def.states()) {
            // A state owns a run of m_motions. With 3 motions bound before it, a blend of two
            // points gets firstMotion 3 and, once they are pushed, motionCount 2.
            State st{&s, -1, static_cast<int>(m_motions.size()), 0};
            if (s.isBlend()) {
                st.blendParameter = g.FindParameter(s.blendParameter);
                if (st.blendParameter >= 0 &&
                    g.parameters()[static_cast<size_t>(st.blendParameter)].type !=
                        ParameterType::Float) {
                    // With -1 here Pick chooses the blend's first clip, so the state still plays.
                    st.blendParameter = -1;
                }
                if (st.blendParameter < 0)
                    log::Error("graph '{}': blend state '{}' needs a float parameter '{}'",
                               g.name(), s.name, s.blendParameter);
                for (const BlendPoint& p : s.blend)
                    m_motions.push_back({p.clip.get(), BindClip(p.clip.get()), p.threshold});
            } else {
                m_motions.push_back({s.clip.get(), BindClip(s.clip.get()), 0});
            }
            st.motionCount = static_cast<int>(m_motions.size()) - st.firstMotion;
            m_states.push_back(st);
        }
        layer.stateCount = static_cast<int>(m_states.size()) - layer.firstState;

        // Any-state transitions first, then the rest, each in the order they were added.
        layer.firstTransition = static_cast<int>(m_transitions.size());
        for (int pass = 0; pass < 2; ++pass)
            for (const AnimationTransition& t : def.transitions()) {
                // Pass 0 takes the any-state transitions, pass 1 the others. Added as A to B, any
                // to C, B to A, they are bound as any to C, A to B, B to A. TakeTransitions fires
                // the first that fits, so this order is their priority.
                if (t.from.empty() != (pass == 0)) continue;
                const int from = t.from.empty() ? -1 : def.FindState(t.from);
                const int to = def.FindState(t.to);
                if (to < 0 || (!t.from.empty() && from < 0)) {
                    log::Error("graph '{}', layer '{}': transition '{}' -> '{}' names no state",
                               g.name(), def.name(), t.from.empty() ? "any state" : t.from, t.to);
                    continue;
                }
                // State numbers within the layer become indexes into m_states: state 2 of a layer
                // whose firstState is 5 becomes 7. A from of -1 stands for any state.
                Transition bt{from < 0 ? -1 : layer.firstState + from, layer.firstState + to,
                              static_cast<int>(m_conditions.size()), 0, &t};
                bool ok = true;
                for (const TransitionCondition& c : t.conditions) {
                    const int p = g.FindParameter(c.parameter);
                    if (p < 0 ||
                        !ConditionFits(c.mode, g.parameters()[static_cast<size_t>(p)].type)) {
                        log::Error(
                            "graph '{}', layer '{}': transition '{}' -> '{}' tests '{}', "
                            "which is no parameter of a fitting kind",
                            g.name(), def.name(), t.from.empty() ? "any state" : t.from, t.to,
                            c.parameter);
                        ok = false;
                        break;
                    }
                    m_conditions.push_back({p, c.mode, c.threshold});
                }
                if (!ok) {
                    // Drops the conditions already pushed for this transition, so that the next
                    // one's run starts in the same place. If firstCondition is 4 and the second
                    // condition is bad, the size goes from 5 back to 4.
                    m_conditions.resize(static_cast<size_t>(bt.firstCondition));
                    continue;
                }
                bt.conditionCount = static_cast<int>(m_conditions.size()) - bt.firstCondition;
                m_transitions.push_back(bt);
            }
        layer.transitionCount = static_cast<int>(m_transitions.size()) - layer.firstTransition;
        // A layer without states keeps a current state below 0, which Step and PoseLayer pass
        // over.
        if (layer.stateCount > 0) {
            layer.current.state = layer.firstState + def.defaultState();
        }
    }
    // Comes last because it sizes its tables by the clips and layers bound above.
    BindBones();
}

// Returns the clip's index in m_clips, adding the clip if it is new. States that share a clip
// share the index, and so one bone table in m_clipBones.
int Animator::BindClip(const AnimationClip* clip) {
    for (size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i] == clip) return static_cast<int>(i);
    m_clips.push_back(clip);
    return static_cast<int>(m_clips.size()) - 1;
}

void Animator::Rebind() { BindBones(); }

// Refits what is sized or numbered by bone to the rig the object has now, and leaves playback and
// parameters as they are. Without a rig the bone arrays are empty and PoseLayer does nothing,
// while states, transitions and events still run.
void Animator::BindBones() {
    m_rig = gameObject().GetComponent<Rig>();
    m_bones.clear();
    m_bind.clear();
    if (Rig* rig = m_rig.Get()) {
        for (int i = 0; i < rig->boneCount(); ++i) {
            m_bones.emplace_back(rig->bone(i));
            m_bind.push_back(rig->skeleton().bone(i).bind);
        }
    }
    const size_t n = m_bind.size();
    m_result = m_scratchA = m_scratchB = m_bind;

    // One table per clip, with one entry per track: the rig's index for the track's bone, or -1
    // where there is none, which SampleClip skips. Names are looked up here so that sampling need
    // not do it.
    m_clipBones.assign(m_clips.size(), {});
    for (size_t c = 0; c < m_clips.size(); ++c)
        for (const BoneTrack& t : m_clips[c]->tracks())
            m_clipBones[c].push_back(m_rig ? m_rig->skeleton().FindBone(t.bone) : -1);

    for (Layer& layer : m_layers) {
        layer.pose = layer.snapshot = m_bind;
        // An empty mask starts at 1 for the whole rig, any other at 0. The entries below only ever
        // add bones, so overlapping ones do no harm, and a mask whose bones are all missing leaves
        // the layer without effect.
        layer.mask.assign(n, layer.def->mask().empty() ? 1.0f : 0.0f);
        if (!m_rig) continue;
        const Skeleton& sk = m_rig->skeleton();
        for (const BoneMask::Entry& e : layer.def->mask().entries) {
            const int b = sk.FindBone(e.bone);
            if (b < 0) {
                log::Warning("{}: layer '{}' masks bone '{}', which the rig lacks", Describe(),
                             layer.def->name(), e.bone);
                continue;
            }
            for (int i = 0; i < static_cast<int>(n); ++i)
                if (i == b || (e.withChildren && sk.IsInSubtree(i, b)))
                    layer.mask[static_cast<size_t>(i)] = 1.0f;
        }
    }
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::FindParameter(int hash) const {
    for (size_t i = 0; i < m_parameterHashes.size(); ++i)
        if (m_parameterHashes[i] == hash) return static_cast<int>(i);
    return -1;
}

// Finds the slot a setter writes to, or nullptr when no parameter has this hash and exactly this
// kind. A hash is warned about once, so that a setter called every frame does not fill the log.
// The pointer is good only until the next BindGraph, which refills m_values.
Animator::ParameterValue* Animator::Writable(int hash, std::string_view name, ParameterType type) {
    EnsureBound();
    const int i = FindParameter(hash);
    // An index of 0 or more implies a bound graph, as m_parameterHashes is empty without one.
    const bool fits = i >= 0 && m_bound->parameters()[static_cast<size_t>(i)].type == type;
    if (fits) return &m_values[static_cast<size_t>(i)];
    if (std::ranges::find(m_warned, hash) == m_warned.end()) {
        m_warned.push_back(hash);
        // The overloads that take a hash pass no name, so the number is shown instead.
        const std::string shown = name.empty() ? fmt::format("#{}", hash) : std::string(name);
        log::Warning("{}: graph '{}' has no {} parameter '{}'", Describe(),
                     m_bound ? m_bound->name() : "(none)", KindName(type), shown);
    }
    return nullptr;
}

// Looser than Writable: a trigger may be read as a bool, and a miss is not logged but gives
// nullptr, which the getters turn into 0 or false. Numbers are not converted, so GetFloat on an
// int parameter gives 0.
const Animator::ParameterValue* Animator::Readable(int hash, ParameterType type) const {
    // Binding is a cache of the graph; reading may fill it.
    const_cast<Animator*>(this)->EnsureBound();
    const int i = FindParameter(hash);
    if (i < 0) return nullptr;
    const ParameterType t = m_bound->parameters()[static_cast<size_t>(i)].type;
    const bool fits = t == type || (type == ParameterType::Bool && t == ParameterType::Trigger);
    return fits ? &m_values[static_cast<size_t>(i)] : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = Writable(AnimationHash(name), name, ParameterType::Float)) v->f = value;
}
void Animator::SetInt(std::string_view name, int value) {
    if (auto* v = Writable(AnimationHash(name), name, ParameterType::Int)) v->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = Writable(AnimationHash(name), name, ParameterType::Bool)) v->i = value ? 1 : 0;
}
// Not tied to one frame: the trigger stays set until Fire uses it up or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (auto* v = Writable(AnimationHash(name), name, ParameterType::Trigger)) v->i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Writable(AnimationHash(name), name, ParameterType::Trigger)) v->i = 0;
}
void Animator::SetFloat(int hash, float value) {
    if (auto* v = Writable(hash, {}, ParameterType::Float)) v->f = value;
}
void Animator::SetInt(int hash, int value) {
    if (auto* v = Writable(hash, {}, ParameterType::Int)) v->i = value;
}
void Animator::SetBool(int hash, bool value) {
    if (auto* v = Writable(hash, {}, ParameterType::Bool)) v->i = value ? 1 : 0;
}
void Animator::SetTrigger(int hash) {
    if (auto* v = Writable(hash, {}, ParameterType::Trigger)) v->i = 1;
}
void Animator::ResetTrigger(int hash) {
    if (auto* v = Writable(hash, {}, ParameterType::Trigger)) v->i = 0;
}
float Animator::GetFloat(int hash) const {
    const auto* v = Readable(hash, ParameterType::Float);
    return v ? v->f : 0.0f;
}
int Animator::GetInt(int hash) const {
    const auto* v = Readable(hash, ParameterType::Int);
    return v ? v->i : 0;
}
bool Animator::GetBool(int hash) const {
    const auto* v = Readable(hash, ParameterType::Bool);
    return v && v->i != 0;
}
bool Animator::HasParameter(std::string_view name) const {
    const_cast<Animator*>(this)->EnsureBound();
    return FindParameter(AnimationHash(name)) >= 0;
}

// ---- playing states -----------------------------------------------------------------------

int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
    // A negative layer searches them all from the base up, and the first that has the state wins.
    // A layer number out of range finds nothing.
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const Layer& ly = m_layers[static_cast<size_t>(l)];
        const int s = ly.def->FindState(state);
        if (s >= 0) {
            // An index into m_states, not the number within the layer. It is left untouched when
            // the search fails.
            stateIndex = ly.firstState + s;
            return l;
        }
    }
    return -1;
}

// Cuts to the state at once and drops any fade under way. Unlike CrossFade it also restarts a
// state that is already playing. The bones change at the next pose, not here.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureBound();
    int s = -1;
    const int l = ResolveLayer(state, layer, s);
    if (l < 0) {
        log::Warning("{}: no state '{}' to play", Describe(), state);
        return;
    }
    Layer& ly = m_layers[static_cast<size_t>(l)];
    ly.current = Playback{s, normalizedTime, normalizedTime, true};
    ly.next = Playback{};
    ly.fromSnapshot = false;
    ly.fadeElapsed = ly.fadeDuration = 0;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    EnsureBound();
    int s = -1;
    const int l = ResolveLayer(state, layer, s);
    if (l < 0) {
        log::Warning("{}: no state '{}' to cross-fade to", Describe(), state);
        return;
    }
    Layer& ly = m_layers[static_cast<size_t>(l)];
    // Already there or on the way there: a caller may ask for the same state every frame without
    // starting the fade afresh each time.
    if (s == (ly.next.state >= 0 ? ly.next.state : ly.current.state)) return;
    BeginFade(ly, s, seconds, normalizedTime);
}

// Turns the fraction into seconds by the length of the layer's current state: 0.25 of a 2 second
// clip fades for 0.5 seconds. A blend's length is the one at its parameter's present value.
void Animator::CrossFadeNormalized(std::string_view state, float fractionOfCurrentLength, int layer,
                                   float normalizedTime) {
    EnsureBound();
    int s = -1;
    const int l = ResolveLayer(state, layer, s);
    if (l < 0) {
        log::Warning("{}: no state '{}' to cross-fade to", Describe(), state);
        return;
    }
    const Layer& ly = m_layers[static_cast<size_t>(l)];
    const float length = ly.current.state >= 0 ? StateLength(ly.current.state) : 0.0f;
    // Hands on the layer found, not the one asked for, so that the second search ends in the same
    // layer the length came from.
    CrossFade(state, fractionOfCurrentLength * length, l, normalizedTime);
}

void Animator::BeginFade(Layer& layer, int state, float seconds, float normalizedTime) {
    const Playback entered{state, normalizedTime, normalizedTime, true};
    // Written as a negation so that NaN cuts straight over too. A fade thus starts only with a
    // duration above 0, which PoseLayer divides by.
    if (!(seconds > 0) || layer.current.state < 0) {
        layer.current = entered;
        layer.next = Playback{};
        layer.fromSnapshot = false;
        layer.fadeElapsed = layer.fadeDuration = 0;
        return;
    }
    if (layer.next.state >= 0) {
        // Interrupting a fade: hold what the layer shows now and fade from that.
        std::ranges::copy(layer.pose, layer.snapshot.begin());
        layer.fromSnapshot = true;
        // The former target now counts as the current state, but it is no longer shown: the
        // snapshot stands in for it, and Step leaves its time where it is.
        layer.current = layer.next;
    }
    layer.next = entered;
    layer.fadeElapsed = 0;
    layer.fadeDuration = seconds;
}

// During a fade this is the state being left, and GetNextStateInfo tells of the one coming in. The
// time goes on counting over loops: 2.25 is a quarter of the way through the third.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || layer >= layerCount()) return {};
    const Playback& p = m_layers[static_cast<size_t>(layer)].current;
    if (p.state < 0) return {};
    const AnimationState& def = *m_states[static_cast<size_t>(p.state)].def;
    return {def.name, def.hash, static_cast<float>(p.time), StateLength(p.state),
            StateLoops(p.state)};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || layer >= layerCount()) return {};
    const Playback& p = m_layers[static_cast<size_t>(layer)].next;
    if (p.state < 0) return {};
    const AnimationState& def = *m_states[static_cast<size_t>(p.state)].def;
    return {def.name, def.hash, static_cast<float>(p.time), StateLength(p.state),
            StateLoops(p.state)};
}

// A next state of 0 or more is the one mark of a running fade, here as in Step, TakeTransitions
// and PoseLayer.
bool Animator::IsInTransition(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    return layer >= 0 && layer < layerCount() &&
           m_layers[static_cast<size_t>(layer)].next.state >= 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const_cast<Animator*>(this)->EnsureBound();
    for (int i = 0; i < layerCount(); ++i)
        if (m_layers[static_cast<size_t>(i)].def->name() == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return m_layers[static_cast<size_t>(layer)].weight;
}

// The base layer's weight cannot be changed. A layer at 0 is not posed and its events are not
// gathered, but Step still moves it on, so it comes back in mid-play and not from its start.
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer <= 0 || layer >= layerCount()) return;
    m_layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- evaluation ---------------------------------------------------------------------------

Animator::BlendPick Animator::Pick(const State& s) const {
    // Chooses the two motions that lie around the parameter's value and the weight of the second;
    // a and b count from the state's firstMotion. A clip state has one motion and needs no choice.
    const int n = s.motionCount;
    if (n <= 1 || s.blendParameter < 0) return {};
    const float v = m_values[static_cast<size_t>(s.blendParameter)].f;
    const Motion* m = &m_motions[static_cast<size_t>(s.firstMotion)];
    // Also catches NaN, which then plays the first clip alone.
    if (!(v > m[0].threshold)) return {0, 0, 0};
    if (v >= m[n - 1].threshold) return {n - 1, n - 1, 0};
    // Finds the last point at or below the value, stopping one short of the end so that i + 1
    // exists. With thresholds 0, 1 and 3 and a value of 2, i is 1 and the weight is (2 - 1) / 2 =
    // 0.5.
    int i = 0;
    while (i + 1 < n - 1 && v >= m[i + 1].threshold) ++i;
    const float span = m[i + 1].threshold - m[i].threshold;
    return {i, i + 1, span > 0 ? (v - m[i].threshold) / span : 1.0f};
}

float Animator::StateLength(int state) const {
    const State& s = m_states[static_cast<size_t>(state)];
    const BlendPick pick = Pick(s);
    const Motion* m = &m_motions[static_cast<size_t>(s.firstMotion)];
    return glm::mix(m[pick.a].clip->length(), m[pick.b].clip->length(), pick.weight);
}

// The first motion answers for the whole state, so the clips of a blend should agree on looping.
bool Animator::StateLoops(int state) const {
    return m_motions[static_cast<size_t>(m_states[static_cast<size_t>(state)].firstMotion)]
        .clip->loop();
}

void Animator::Evaluate(float deltaTime) {
    EnsureBound();
    if (!m_rig && gameObject().GetComponent<Rig>()) BindBones();  // a rig built after us
    // Time never runs backwards here: a negative speed holds the figure still.
    const float dt = std::max(0.0f, deltaTime * m_speed);
    m_events.clear();
    // All layers are stepped even when no pose is due, so transitions and events keep to game
    // time. They share the parameters and go in order, so a trigger used up by a lower layer is no
    // longer set for those above it in the same frame.
    for (size_t i = 0; i < m_layers.size(); ++i)
        Step(m_layers[i], i == 0 || m_layers[i].weight > 0, dt);
    // Gets the unscaled deltaTime, so a figure played slowly is not posed less often.
    if (PoseDue(deltaTime)) {
        for (size_t i = 0; i < m_layers.size(); ++i) PoseLayer(i);
        WriteBones();
    }
    DeliverEvents();
}

bool Animator::PoseDue(float deltaTime) {
    const std::optional<Vec3> viewpoint = m_system ? m_system->viewpoint() : std::nullopt;
    const bool far =
        m_posed && viewpoint &&
        glm::distance(*viewpoint, transform().position()) > AnimationSystem::kFullRateDistance;
    constexpr float interval = 1 / AnimationSystem::kFarPoseRate;
    // Runs only on the frame a figure becomes far, so the stagger is set once and not on every far
    // frame.
    if (far && !m_far) {
        // Every other figure starts half an interval on, so that the far ones take turns.
        m_sincePose = m_systemIndex % 2 == 1 ? interval / 2 : 0;
    }
    m_far = far;
    m_sincePose += std::max(0.0f, deltaTime);
    // The factor 0.999 forgives rounding when frames add up to just about one interval. At 60
    // frames a second two frames make 1/30: a figure in an odd slot starts at 1/60 and is posed on
    // its first far frame, one in an even slot on its second, and from then on they alternate.
    if (far && m_sincePose < interval * 0.999f) return false;
    m_posed = true;
    m_sincePose = 0;
    return true;
}

// Moves time first and looks for transitions last, so that exit times are tested against the step
// just made. A state entered by a transition starts to move at the next step.
void Animator::Step(Layer& layer, bool heard, float dt) {
    if (layer.current.state < 0) return;
    const bool fading = layer.next.state >= 0;
    // When fading from a snapshot the old state is not shown, so it neither moves on nor sends
    // events. In an ordinary fade both states do.
    if (!(fading && layer.fromSnapshot)) Advance(layer.current, heard, dt);
    if (fading) {
        Advance(layer.next, heard, dt);
        layer.fadeElapsed += dt;
        // The fade ends before TakeTransitions runs, so a transition out of the state just reached
        // can fire in this same step.
        if (layer.fadeElapsed >= layer.fadeDuration) {
            layer.current = layer.next;
            layer.next = Playback{};
            layer.fromSnapshot = false;
            layer.fadeElapsed = layer.fadeDuration = 0;
        }
    }
    TakeTransitions(layer);
}

void Animator::Advance(Playback& p, bool heard, float dt) {
    const State& s = m_states[static_cast<size_t>(p.state)];
    // previous and time mark out this step, for the events below and for ExitTimeReached.
    p.previous = p.time;
    // A time parameter overrides the clock, and speed then has no part: a value of 3 with
    // timeScale 0.5 gives normalized time 1.5. Otherwise seconds are divided by the state's
    // length: 0.03 seconds of a 1.5 second state add 0.02.
    if (!s.def->timeParameter.empty())
        p.time = static_cast<double>(GetFloat(s.def->timeParameter)) * s.def->timeScale;
    else
        p.time += static_cast<double>(dt) * std::max(0.0f, s.def->speed) / StateLength(p.state);
    if (heard) {
        // A blend's events come from its heaviest clip alone, so a footfall is not heard twice.
        const BlendPick pick = Pick(s);
        const int dominant = pick.weight > 0.5f ? pick.b : pick.a;
        const AnimationClip& clip = *m_motions[static_cast<size_t>(s.firstMotion + dominant)].clip;
        CollectEvents(clip, p.previous, p.time, p.fresh);
    }
    // The start time counts as passed in the first step alone; later steps leave out their start,
    // which the step before has already covered.
    p.fresh = false;
}

// Gathers the events in the step from one normalized time to the other, start left out unless
// inclusive. In a looping 2 second clip an event at 0.1 seconds sits at 0.05; a step from 0.9 to
// 1.1 finds it in loop 1, at 1.05. A time parameter that falls gives a backward step, which yields
// no events.
void Animator::CollectEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
    const auto events = clip.events();
    if (events.empty() || to < from) return;
    const double length = clip.length();
    auto passed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    // Without looping the time still runs on past 1, but an event is passed only once, as later
    // steps start beyond it.
    if (!clip.loop()) {
        for (const AnimationEvent& e : events)
            if (passed(e.time / length)) m_events.push_back(&e);
        return;
    }
    // Normalized time counts loops: loop k holds the event at k + time / length.
    for (double k = std::floor(from); k <= std::floor(to); ++k)
        for (const AnimationEvent& e : events)
            if (passed(k + e.time / length)) m_events.push_back(&e);
}

// With no conditions the answer is true, so such a transition waits for its exit time alone, or
// fires at once if it has none.
bool Animator::ConditionsHold(const Transition& t) const {
    for (int i = 0; i < t.conditionCount; ++i) {
        const Condition& c = m_conditions[static_cast<size_t>(t.firstCondition + i)];
        const ParameterValue& v = m_values[static_cast<size_t>(c.parameter)];
        const bool isFloat =
            m_bound->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If: holds = v.i != 0; break;
            case ConditionMode::IfNot: holds = v.i == 0; break;
            case ConditionMode::Greater: holds = number > c.threshold; break;
            case ConditionMode::Less: holds = number < c.threshold; break;
            case ConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Without looping, or with an exit time of 1 or more, this stays true once the time is reached; an
// exit time of 2.5 on a looping state means two and a half loops.
bool Animator::ExitTimeReached(const Transition& t, const Playback& p) const {
    const double exit = t.def->exitTime;
    // True only in the step that crosses the exit point of some loop. For an exit time of 0.75, a
    // step from 1.7 to 1.8 gives floor(1.05) = 1 against floor(0.95) = 0 and fires; the next, from
    // 1.8 to 1.9, gives 1 against 1 and does not.
    if (exit < 1.0 && StateLoops(p.state))
        return std::floor(p.time - exit) > std::floor(p.previous - exit);
    return p.time >= exit;
}

// Fires at most one transition per layer and step, the first in bound order that fits.
void Animator::TakeTransitions(Layer& layer) {
    if (layer.current.state < 0) return;
    const bool fading = layer.next.state >= 0;
    const int showing = fading ? layer.next.state : layer.current.state;
    for (int i = 0; i < layer.transitionCount; ++i) {
        const Transition& t = m_transitions[static_cast<size_t>(layer.firstTransition + i)];
        if (t.from >= 0) {
            // A running fade can be interrupted by any-state transitions only; those out of a
            // named state wait until it has ended.
            if (fading || t.from != layer.current.state) continue;
        } else if (t.to == showing && !t.def->canTransitionToSelf) {
            // Without this a bool that stays true would start the state again at every step.
            continue;
        }
        if (!ConditionsHold(t)) continue;
        if (t.def->hasExitTime && !ExitTimeReached(t, layer.current)) continue;
        Fire(layer, t);
        return;
    }
}

void Animator::Fire(Layer& layer, const Transition& t) {
    for (int i = 0; i < t.conditionCount; ++i) {
        const Condition& c = m_conditions[static_cast<size_t>(t.firstCondition + i)];
        // Only the triggers this transition tests are cleared; others stay set for a later
        // transition.
        if (m_bound->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
            m_values[static_cast<size_t>(c.parameter)].i = 0;
    }
    const AnimationTransition& def = *t.def;
    const float seconds =
        def.fixedDuration ? def.duration : def.duration * StateLength(layer.current.state);
    // BeginFade would keep sampling the current state as the old side of the fade, so the old pose
    // is frozen here instead and the state runs anew as next. With no duration the call below
    // simply cuts to the start.
    if (t.to == layer.current.state && layer.next.state < 0 && seconds > 0) {
        // Restarting the state itself: fade from its pose as it stands.
        std::ranges::copy(layer.pose, layer.snapshot.begin());
        layer.fromSnapshot = true;
        layer.next = Playback{t.to, def.offset, def.offset, true};
        layer.fadeElapsed = 0;
        layer.fadeDuration = seconds;
        return;
    }
    BeginFade(layer, t.to, seconds, def.offset);
}

// Writes only the bones the clip has tracks for; the others keep what the caller put in out.
void Animator::SampleClip(const Motion& m, double normalizedTime, std::span<BonePose> out) const {
    const AnimationClip& clip = *m.clip;
    // A looping clip uses the fraction alone: 2.25 in a 2 second clip samples at 0.5 seconds, and
    // -0.25 counts as 0.75. Any other clip holds its first or last pose outside 0 to 1.
    const double local = clip.loop() ? normalizedTime - std::floor(normalizedTime)
                                     : std::clamp(normalizedTime, 0.0, 1.0);
    const float seconds = static_cast<float>(local * clip.length());
    const auto tracks = clip.tracks();
    const std::vector<int>& bones = m_clipBones[static_cast<size_t>(m.binding)];
    for (size_t i = 0; i < tracks.size(); ++i)
        if (bones[i] >= 0) AnimationClip::SampleTrack(tracks[i], seconds, out[bones[i]]);
}

void Animator::SampleState(int state, double normalizedTime, std::span<const BonePose> base,
                           std::span<BonePose> out) {
    const State& s = m_states[static_cast<size_t>(state)];
    const BlendPick pick = Pick(s);
    const Motion* m = &m_motions[static_cast<size_t>(s.firstMotion)];
    // Bones without a track must show the base, so it goes in before the clip, and again into
    // m_scratchB for the second clip. out may therefore not be m_scratchB, nor may it share
    // storage with base.
    std::ranges::copy(base, out.begin());
    SampleClip(m[pick.a], normalizedTime, out);
    if (pick.weight > 0 && pick.b != pick.a) {
        std::ranges::copy(base, m_scratchB.begin());
        SampleClip(m[pick.b], normalizedTime, m_scratchB);
        BlendPoses(out, m_scratchB, pick.weight, out);
    }
}

void Animator::PoseLayer(size_t index) {
    Layer& layer = m_layers[index];
    if (layer.current.state < 0 || m_bind.empty()) return;
    if (index > 0 && layer.weight <= 0) return;
    // Upper layers start from the result of those below, so a bone that a clip does not move shows
    // the lower layers' pose and not the bind pose. This is why layers must be posed in order.
    const std::span<const BonePose> base =
        index == 0 ? std::span<const BonePose>(m_bind) : std::span<const BonePose>(m_result);
    if (layer.next.state >= 0) {
        if (layer.fromSnapshot)
            std::ranges::copy(layer.snapshot, layer.pose.begin());
        else
            SampleState(layer.current.state, layer.current.time, base, layer.pose);
        // m_scratchA takes the incoming state because SampleState uses m_scratchB itself when that
        // state is a blend.
        SampleState(layer.next.state, layer.next.time, base, m_scratchA);
        // Step ends a fade once it has run its duration, so the ratio stays below 1 here.
        BlendPoses(layer.pose, m_scratchA, layer.fadeElapsed / layer.fadeDuration, layer.pose);
    } else {
        SampleState(layer.current.state, layer.current.time, base, layer.pose);
    }
    if (index == 0) {
        std::ranges::copy(layer.pose, m_result.begin());
        return;
    }
    // Weight and mask multiply: a layer at 0.5 moves a masked-in bone halfway to its own pose and
    // leaves a masked-out one alone.
    for (size_t b = 0; b < m_result.size(); ++b) {
        const float w = layer.weight * layer.mask[b];
        if (w > 0) m_result[b] = Blend(m_result[b], layer.pose[b], w);
    }
}

void Animator::WriteBones() {
    // Untouched bones keep their version, so whatever caches their matrices stays valid.
    m_boneTargets.resize(m_bones.size());
    // Bones and m_result share the rig's bone order, so the two spans match entry by entry.
    for (size_t i = 0; i < m_bones.size(); ++i) m_boneTargets[i] = m_bones[i].Get();
    Transform::SetLocalPoses(std::span<Transform* const>(m_boneTargets),
                             std::span<const BonePose>(m_result));
}

// Runs after the bones are written and calls code that may do anything, even destroy this animator
// or give it another graph.
void Animator::DeliverEvents() {
    if (m_events.empty()) return;
    const Ref<Animator> self(this);
    const auto keep = m_bound;  // the events live in its clips, and a listener may swap graphs
    GameObject& object = gameObject();
    for (size_t e = 0; e < m_events.size(); ++e) {
        const AnimationEvent& event = *m_events[e];
        // By index: a listener may add components.
        for (size_t c = 0; c < object.components().size(); ++c) {
            Component& component = *object.components()[c];
            // Asked anew for each event, as an earlier one may have switched the component off.
            if (!component.isActiveAndEnabled()) continue;
            auto* listener = dynamic_cast<AnimationEventListener*>(&component);
            if (!listener) continue;
            world().Call(component, "OnAnimationEvent", [&] { listener->OnAnimationEvent(event); });
            // The listener may have destroyed this animator, in which case no member may be
            // touched any more, not even to clear the list.
            if (!self) return;
        }
    }
    m_events.clear();
}

}  // namespace engine
