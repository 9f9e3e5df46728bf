// StateMachine<TLabel>: states under labels, each with start, update and stop actions, changed
// and ticked by their owner. A change runs the old state's stop, then the new one's start, then
// OnStateChanged, also for a change to the state already current.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/enum_name.h"
#include "framework/core/delegate.h"

namespace DIderazodu {

// A state object: Init once when added, then start, update and stop like a state's actions.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

template <class TLabel>
class StateMachine {
public:
    using Action = std::function<void()>;

    struct State {
        State(TLabel l, Action start = {}, Action update = {}, Action stop = {})
            : label(l),
              onStart(std::move(start)),
              onUpdate(std::move(update)),
              onStop(std::move(stop)) {}
        TLabel label;
        Action onStart;
        Action onUpdate;
        Action onStop;
    };

    void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        m_states.insert_or_assign(
            label, State(label, std::move(onStart), std::move(onUpdate), std::move(onStop)));
    }

    // The object must outlive the machine.
    void AddState(TLabel label, IStateMachine& state) {
        state.Init();
        AddState(
            label, [&state] { state.OnStart(); }, [&state] { state.OnUpdate(); },
            [&state] { state.OnStop(); });
    }

    // A nested machine, restarted at its start state each time this state is entered.
    template <class TSub>
    void AddState(TLabel label, StateMachine<TSub>& sub, TSub subStart) {
        AddState(
            label, [&sub, subStart] { sub.ChangeState(subStart); }, [&sub] { sub.Update(); });
    }

    void ChangeState(TLabel next) {
        m_previous = m_current;
        if (m_current && m_current->onStop) m_current->onStop();
        auto it = m_states.find(next);
        if (it == m_states.end())
            throw std::out_of_range("state " + engine::EnumName(next) + " was never added");
        m_current = it->second;
        if (m_current->onStart) m_current->onStart();
        OnStateChanged.Raise();
    }

    TLabel CurrentState() const { return m_current ? m_current->label : TLabel{}; }
    void SetCurrentState(TLabel label) { ChangeState(label); }
    // The current one's label until there has been a change from another state.
    TLabel PreviousState() const { return m_previous ? m_previous->label : CurrentState(); }

    void Update() {
        if (m_current && m_current->onUpdate) m_current->onUpdate();
    }

    std::string ToString() const { return engine::EnumName(CurrentState()); }

    Event<> OnStateChanged;

private:
    std::map<TLabel, State> m_states;
    std::optional<State> m_current, m_previous;
};

}  // namespace DIderazodu
