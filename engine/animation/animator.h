// The component that plays an animation graph on the figure it sits on: it keeps the graph's
// parameter values and each layer's state, moves them on once a frame in the animation pass
// (after coroutines and tweens), writes the blended bone poses to the Rig on the same object and
// tells the object's AnimationEventListener components about the clip events passed.
//
// Evaluation depends on game time alone, never on whether the figure is drawn, so events fire
// the same in a headless run. A looping clip's events fire once per loop however large or small
// the frame's delta.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/animation/bone_pose.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class AnimationSystem;
class Rig;

struct AnimatorStateInfo {
    std::string_view name;  // empty when the layer plays nothing
    int nameHash = 0;
    float normalizedTime = 0;  // 0 at the start, 1 at the end; loops count up past 1
    float length = 0;          // seconds of one pass at speed 1
    bool loop = false;

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // The graph played. Content may set _graph before the animator wakes; SetGraph swaps it at
    // run time, keeping the values of parameters that both graphs have (same name and kind) and
    // starting every layer at its default state.
    std::shared_ptr<const AnimationGraph> _graph;
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);
    const AnimationGraph* graph() const { return _graph.get(); }

    static constexpr int StringToHash(std::string_view name) { return AnimationHash(name); }

    // Parameters by name or by hash. Reading an absent one gives 0 or false; writing an absent
    // one, or one of another kind, changes nothing and warns once per name.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const { return GetFloat(AnimationHash(name)); }
    int GetInt(std::string_view name) const { return GetInt(AnimationHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(AnimationHash(name)); }
    bool HasParameter(std::string_view name) const;
    void SetFloat(int hash, float value);
    void SetInt(int hash, int value);
    void SetBool(int hash, bool value);
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    float GetFloat(int hash) const;
    int GetInt(int hash) const;
    bool GetBool(int hash) const;  // a trigger reads true while set

    // Starts a state at once at normalizedTime, ending any cross-fade on its layer. layer -1
    // takes the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Blends into a state over seconds (or a fraction of the current state's length), from
    // whatever the layer shows now, also in the middle of another fade. Nothing happens when
    // the layer already plays or fades into that state.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
    void CrossFadeNormalized(std::string_view state, float fractionOfCurrentLength, int layer = -1,
                             float normalizedTime = 0);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;  // the state being faded into
    bool IsInTransition(int layer = 0) const;

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    float GetLayerWeight(int layer) const;
    // 0 to 1. The first layer is always applied in full whatever its weight.
    void SetLayerWeight(int layer, float weight);

    // Multiplies the game time that every layer moves by; 0 holds the pose.
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Moves the graph on by deltaTime seconds (before speed), writes the bones and delivers the
    // events passed. The animation pass calls it once a frame.
    void Evaluate(float deltaTime);

    // Looks up the Rig again (after a skin change under the same animator).
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct ParameterValue {
        float f = 0;
        int i = 0;  // ints, bools and triggers
    };
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        int firstCondition, conditionCount;
        const AnimationTransition* def;
    };
    struct Motion {
        const AnimationClip* clip;
        int binding;  // into m_clipBones
        float threshold;
    };
    struct State {
        const AnimationState* def;
        int blendParameter;  // -1 for a clip state
        int firstMotion, motionCount;
    };
    struct Playback {
        int state = -1;
        double time = 0;      // normalized, counting loops
        double previous = 0;  // before the last step
        bool fresh = true;    // not yet stepped: events exactly at its start still to come
    };
    struct Layer {
        const AnimationLayer* def = nullptr;
        int firstState = 0, stateCount = 0;
        int firstTransition = 0, transitionCount = 0;
        float weight = 1;
        Playback current, next;     // next.state >= 0 while fading
        bool fromSnapshot = false;  // fading from a held pose rather than from current
        float fadeElapsed = 0, fadeDuration = 0;  // seconds
        std::vector<float> mask;                  // per bone, 0 or 1
        std::vector<BonePose> pose;               // what the layer showed last
        std::vector<BonePose> snapshot;
    };
    // Blend weights of a state at the current parameters: two motions and the second's share.
    struct BlendPick {
        int a = 0, b = 0;
        float weight = 0;
    };

    void EnsureBound();
    void BindGraph();
    void BindBones();
    int BindClip(const AnimationClip* clip);
    int FindParameter(int hash) const;
    // The value to write, or nullptr (with a warning, once per name) when the graph has no
    // parameter of that name and kind; name may be empty when only the hash is known.
    ParameterValue* Writable(int hash, std::string_view name, ParameterType type);
    const ParameterValue* Readable(int hash, ParameterType type) const;
    int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;

    BlendPick Pick(const State& s) const;
    float StateLength(int state) const;  // seconds of one pass, at the current blend
    bool StateLoops(int state) const;
    void Step(Layer& layer, bool heard, float dt);
    void Advance(Playback& p, bool heard, float dt);
    void CollectEvents(const AnimationClip& clip, double from, double to, bool inclusive);
    bool ConditionsHold(const Transition& t) const;
    bool ExitTimeReached(const Transition& t, const Playback& p) const;
    void TakeTransitions(Layer& layer);
    void Fire(Layer& layer, const Transition& t);
    void BeginFade(Layer& layer, int state, float seconds, float normalizedTime);
    void SampleState(int state, double normalizedTime, std::span<const BonePose> base,
                     std::span<BonePose> out);
    void SampleClip(const Motion& m, double normalizedTime, std::span<BonePose> out) const;
    bool PoseDue(float deltaTime);
    void PoseLayer(size_t index);
    void WriteBones();
    void DeliverEvents();

    float m_speed = 1;
    std::shared_ptr<const AnimationGraph> m_bound;  // the graph the tables below describe
    bool m_bindingDone = false;
    Ref<Rig> m_rig;
    std::vector<Ref<Transform>> m_bones;
    std::vector<Transform*> m_boneTargets;  // m_bones resolved, while the bones are written
    std::vector<BonePose> m_bind;
    std::vector<BonePose> m_result;
    std::vector<BonePose> m_scratchA, m_scratchB;

    std::vector<ParameterValue> m_values;
    std::vector<int> m_parameterHashes;
    std::vector<Condition> m_conditions;
    std::vector<Transition> m_transitions;
    std::vector<Motion> m_motions;
    std::vector<State> m_states;
    std::vector<Layer> m_layers;
    std::vector<const AnimationClip*> m_clips;
    std::vector<std::vector<int>> m_clipBones;  // per bound clip: track index to bone, or -1

    std::vector<const AnimationEvent*> m_events;  // passed this step, to deliver
    std::vector<int> m_warned;

    AnimationSystem* m_system = nullptr;
    int m_systemIndex = -1;
    bool m_posed = false;   // the bones have been written once
    bool m_far = false;     // beyond the full-rate distance at the last evaluation
    float m_sincePose = 0;  // seconds of game time since the bones were last written
};

}  // namespace engine
