// The animation graph: the shared description of how a figure animates. It holds parameters
// (float, int, bool, trigger), and layers of named states (a clip, or a 1D blend of clips over a
// float parameter) joined by transitions with conditions, exit times and cross-fades. Layers
// above the first override the bones in their mask by their weight. An Animator plays one.
//
//   auto graph = std::make_shared<AnimationGraph>("Contestant");
//   graph->AddFloat("VelocityZ");
//   graph->AddBool("Jumping");
//   AnimationLayer& base = graph->AddLayer("Base");
//   base.AddBlendState("Ground", "VelocityZ", {{idle, 0}, {run, 1}});
//   base.AddState("Jump", jump);
//   base.AddTransition("Ground", "Jump").If("Jumping").Duration(0.1f);
//   base.AddTransition("Jump", "Ground").IfNot("Jumping").Duration(0.2f);
//   base.AddAnyStateTransition("Dead").If("Dead");
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

// The integer that stands for a parameter or state name: compare or look up by it to skip
// hashing a name at every call.
constexpr int AnimationHash(std::string_view name) {
    uint32_t h = 2166136261u;  // 32-bit FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimationParameter {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;  // also a bool's default, as 0 or 1
};

enum class ConditionMode {
    If,     // bool true, or trigger set
    IfNot,  // bool false
    Greater,
    Less,
    Equals,  // int only
    NotEqual,
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Filled fluently; every setter returns the transition. A transition fires when all of its
// conditions hold and, if it has one, its exit time is reached. A trigger that lets a transition
// fire is used up by it.
struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the state left; below 1 on a looping state: each loop
    float duration = 0.25f;            // seconds, or a fraction of the state left's length
    bool fixedDuration = true;         // duration in seconds
    float offset = 0;                  // normalized time at which the state entered starts
    bool canTransitionToSelf = false;  // any-state transitions only: may restart the current state

    AnimationTransition& If(std::string parameter);
    AnimationTransition& IfNot(std::string parameter);
    AnimationTransition& Greater(std::string parameter, float threshold);
    AnimationTransition& Less(std::string parameter, float threshold);
    AnimationTransition& Equals(std::string parameter, int value);
    AnimationTransition& NotEqual(std::string parameter, int value);
    AnimationTransition& ExitTime(float normalizedTime);
    AnimationTransition& Duration(float seconds);
    AnimationTransition& NormalizedDuration(float fractionOfSourceLength);
    AnimationTransition& Offset(float normalizedTime);
    AnimationTransition& ToSelf(bool allowed = true);
};

struct BlendPoint {
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0;  // the parameter's value at which this clip plays alone
};

struct AnimationState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // a clip state
    std::string blendParameter;                 // or a 1D blend over this float parameter
    std::vector<BlendPoint> blend;              // by ascending threshold
    float speed = 1;                            // times the clip's own rate
    // When set, the state does not run by the clock: its normalised time is this float
    // parameter times timeScale (a ladder's climb follows the height climbed).
    std::string timeParameter;
    float timeScale = 1;

    bool isBlend() const { return !blend.empty(); }
    AnimationState& Speed(float s) {
        speed = s;
        return *this;
    }
    AnimationState& MotionTime(std::string floatParameter, float cyclesPerUnit = 1) {
        timeParameter = std::move(floatParameter);
        timeScale = cyclesPerUnit;
        return *this;
    }
};

// The bones a layer may change; an empty mask takes every bone.
struct BoneMask {
    struct Entry {
        std::string bone;
        bool withChildren = true;
    };
    std::vector<Entry> entries;

    BoneMask& Add(std::string bone, bool withChildren = true) {
        entries.push_back(Entry{std::move(bone), withChildren});
        return *this;
    }
    bool empty() const { return entries.empty(); }
};

class AnimationLayer {
public:
    explicit AnimationLayer(std::string name, float weight = 1, BoneMask mask = {});

    const std::string& name() const { return m_name; }
    float defaultWeight() const { return m_weight; }
    const BoneMask& mask() const { return m_mask; }

    // Names are unique in a layer (throws otherwise). The first state added is the default.
    AnimationState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    AnimationState& AddBlendState(std::string name, std::string floatParameter,
                                  std::vector<BlendPoint> points);
    void SetDefaultState(std::string_view name);  // throws on an unknown state

    // Checked in the order added; any-state transitions come before the others. States and
    // parameters are looked up when an animator first plays the graph.
    AnimationTransition& AddTransition(std::string from, std::string to);
    AnimationTransition& AddAnyStateTransition(std::string to);

    const std::deque<AnimationState>& states() const { return m_states; }
    const std::deque<AnimationTransition>& transitions() const { return m_transitions; }
    int FindState(std::string_view name) const;  // -1 when absent
    int defaultState() const { return m_default; }

private:
    std::string m_name;
    float m_weight;
    BoneMask m_mask;
    std::deque<AnimationState> m_states;  // a deque keeps the returned references good
    std::deque<AnimationTransition> m_transitions;
    int m_default = 0;
};

class AnimationGraph {
public:
    explicit AnimationGraph(std::string name);

    const std::string& name() const { return m_name; }

    // Names are unique among parameters (throws otherwise).
    void AddFloat(std::string name, float defaultValue = 0);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    AnimationLayer& AddLayer(std::string name, float weight = 1, BoneMask mask = {});

    std::span<const AnimationParameter> parameters() const { return m_parameters; }
    const std::deque<AnimationLayer>& layers() const { return m_layers; }
    // A layer to add to; throws when there is none of that name.
    AnimationLayer& layer(std::string_view name);
    int FindParameter(std::string_view name) const;  // -1 when absent
    int FindLayer(std::string_view name) const;

private:
    void AddParameter(AnimationParameter p);

    std::string m_name;
    std::vector<AnimationParameter> m_parameters;
    std::deque<AnimationLayer> m_layers;
};

}  // namespace engine
