/*
 * Holds the description of an animation graph as it is put together in code: parameters, and
 * layers with their states and transitions. Names tie the pieces together. Duplicate names are
 * refused when a parameter, layer or state is added, but the state and parameter names in a
 * transition are stored without being looked up. The methods on a transition return the transition
 * itself, so its conditions and timing can be chained onto the call that added it.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Conditions are added to a list, so calling this twice leaves two of them. The 0 only fills the
// threshold, as this mode has no number of its own.
AnimationTransition& AnimationTransition::If(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::If, 0});
    return *this;
}
AnimationTransition& AnimationTransition::IfNot(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::IfNot, 0});
    return *this;
}
AnimationTransition& AnimationTransition::Greater(std::string parameter, float threshold) {
    conditions.push_back({std::move(parameter), ConditionMode::Greater, threshold});
    return *this;
}
AnimationTransition& AnimationTransition::Less(std::string parameter, float threshold) {
    conditions.push_back({std::move(parameter), ConditionMode::Less, threshold});
    return *this;
}
AnimationTransition& AnimationTransition::Equals(std::string parameter, int value) {
    // The value shares the float threshold; whole numbers are exact there up to 16,777,216.
    conditions.push_back({std::move(parameter), ConditionMode::Equals, static_cast<float>(value)});
    return *this;
}
AnimationTransition& AnimationTransition::NotEqual(std::string parameter, int value) {
    conditions.push_back(
        {std::move(parameter), ConditionMode::NotEqual, static_cast<float>(value)});
    return *this;
}
AnimationTransition& AnimationTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    // Negative times become 0, but there is no upper limit, so 1.5 is kept as it is.
    exitTime = std::max(0.0f, normalizedTime);
    return *this;
}
AnimationTransition& AnimationTransition::Duration(float seconds) {
    // Shares its field with NormalizedDuration, and fixedDuration tells which unit it holds, so
    // the later call wins: Duration(0.2f) and then NormalizedDuration(0.25f) leaves a quarter of
    // the source's length.
    duration = std::max(0.0f, seconds);
    fixedDuration = true;
    return *this;
}
AnimationTransition& AnimationTransition::NormalizedDuration(float fractionOfSourceLength) {
    duration = std::max(0.0f, fractionOfSourceLength);
    fixedDuration = false;
    return *this;
}
AnimationTransition& AnimationTransition::Offset(float normalizedTime) {
    offset = std::max(0.0f, normalizedTime);
    return *this;
}
AnimationTransition& AnimationTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

// A weight outside 0 to 1 is pulled in, so 1.5 becomes 1.
AnimationLayer::AnimationLayer(std::string name, float weight, BoneMask mask)
    : m_name(std::move(name)), m_weight(std::clamp(weight, 0.0f, 1.0f)), m_mask(std::move(mask)) {}

AnimationState& AnimationLayer::AddState(std::string name,
                                         std::shared_ptr<const AnimationClip> clip) {
    // Both checks come before the state is added, so a refused call leaves the layer unchanged.
    if (!clip) throw std::invalid_argument("state '" + name + "' needs a clip");
    if (FindState(name) >= 0)
        throw std::invalid_argument("layer '" + m_name + "' already has a state '" + name + "'");
    AnimationState& s = m_states.emplace_back();
    // The hash has to be taken before name is moved from on the next line.
    s.hash = AnimationHash(name);
    s.name = std::move(name);
    s.clip = std::move(clip);
    return s;
}

AnimationState& AnimationLayer::AddBlendState(std::string name, std::string floatParameter,
                                              std::vector<BlendPoint> points) {
    // One missing clip is enough to refuse the whole state, as is an empty list.
    if (points.empty() || std::ranges::any_of(points, [](const BlendPoint& p) { return !p.clip; }))
        throw std::invalid_argument("blend state '" + name + "' needs clips");
    if (FindState(name) >= 0)
        throw std::invalid_argument("layer '" + m_name + "' already has a state '" + name + "'");
    // Points may be given in any order: thresholds 4, 0, 2 are stored as 0, 2, 4. Points with
    // equal thresholds keep the order they were given in.
    std::ranges::stable_sort(points, {}, &BlendPoint::threshold);
    AnimationState& s = m_states.emplace_back();
    s.hash = AnimationHash(name);
    s.name = std::move(name);
    s.blendParameter = std::move(floatParameter);
    s.blend = std::move(points);
    return s;
}

void AnimationLayer::SetDefaultState(std::string_view name) {
    // The state has to be added first, because the default is kept as an index; adding states
    // later does not shift it, as they go at the end.
    const int i = FindState(name);
    if (i < 0)
        throw std::invalid_argument("layer '" + m_name + "' has no state '" + std::string(name) +
                                    "'");
    m_default = i;
}

AnimationTransition& AnimationLayer::AddTransition(std::string from, std::string to) {
    // An empty from is what marks a transition that can leave any state, so it is refused here and
    // left to AddAnyStateTransition.
    if (from.empty()) throw std::invalid_argument("a transition needs the state it leaves");
    AnimationTransition& t = m_transitions.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimationTransition& AnimationLayer::AddAnyStateTransition(std::string to) {
    AnimationTransition& t = m_transitions.emplace_back();
    t.to = std::move(to);
    return t;
}

int AnimationLayer::FindState(std::string_view name) const {
    // Compares the names one by one and gives -1 when none matches, which the adding methods use
    // as their test for a free name.
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimationGraph::AnimationGraph(std::string name) : m_name(std::move(name)) {}

void AnimationGraph::AddParameter(AnimationParameter p) {
    // Parameters of all types share one set of names, so a float and an int cannot both be called
    // "Speed".
    if (FindParameter(p.name) >= 0)
        throw std::invalid_argument("graph '" + m_name + "' already has a parameter '" + p.name +
                                    "'");
    // Fills in the hash, which the four methods below pass as 0.
    p.hash = AnimationHash(p.name);
    m_parameters.push_back(std::move(p));
}

void AnimationGraph::AddFloat(std::string name, float defaultValue) {
    AddParameter({std::move(name), 0, ParameterType::Float, defaultValue, 0});
}
void AnimationGraph::AddInt(std::string name, int defaultValue) {
    AddParameter({std::move(name), 0, ParameterType::Int, 0, defaultValue});
}
void AnimationGraph::AddBool(std::string name, bool defaultValue) {
    // A bool is kept in the integer default as 1 or 0.
    AddParameter({std::move(name), 0, ParameterType::Bool, 0, defaultValue ? 1 : 0});
}
void AnimationGraph::AddTrigger(std::string name) {
    AddParameter({std::move(name), 0, ParameterType::Trigger, 0, 0});
}

AnimationLayer& AnimationGraph::AddLayer(std::string name, float weight, BoneMask mask) {
    if (FindLayer(name) >= 0)
        throw std::invalid_argument("graph '" + m_name + "' already has a layer '" + name + "'");
    return m_layers.emplace_back(std::move(name), weight, std::move(mask));
}

AnimationLayer& AnimationGraph::layer(std::string_view name) {
    // Unlike FindLayer, this throws for an unknown name, so a caller gets a real layer or an
    // exception.
    const int i = FindLayer(name);
    if (i < 0)
        throw std::invalid_argument("graph '" + m_name + "' has no layer '" + std::string(name) +
                                    "'");
    return m_layers[static_cast<size_t>(i)];
}

int AnimationGraph::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationGraph::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i].name() == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
