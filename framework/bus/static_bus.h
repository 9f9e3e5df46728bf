// StaticBus<T>: one process-wide listener list per event class. Posting calls every listener at
// once, in subscription order, on the list as it stood when the post began; an exception in a
// listener skips the rest and reaches the poster. An event class without data is posted as
// nullptr and its listeners don't look at it.
//
//   StaticBus<Event_Player_Die>::Subscribe(Listener::Bind<&Player::OnDie>(this));
//   StaticBus<Event_Player_Die>::Post(&event);
#pragma once

#include <map>

#include "framework/core/delegate.h"

namespace DIderazodu {

template <class T>
class StaticBus {
public:
    using Listener = Delegate<T*>;

    static void Subscribe(Listener listener) { List().Add(std::move(listener)); }
    // Removes the most recently added equal listener; none there changes nothing.
    static void Unsubscribe(const Listener& listener) { List().Remove(listener); }
    static void Post(T* event) { List().Raise(event); }
    static void Post(T&& event) { List().Raise(&event); }

private:
    static Event<T*>& List() {
        static Event<T*> s_Action;
        return s_Action;
    }
};

// The same operations kept per bus object. The game creates none; kept for code that wants a
// bus of its own.
template <class T>
class EventBusDispatcher {
public:
    static void Subscribe(const void* bus, Delegate<T*> listener) {
        Actions()[bus].Add(std::move(listener));
    }
    static void Unsubscribe(const void* bus, const Delegate<T*>& listener) {
        auto it = Actions().find(bus);
        if (it != Actions().end()) it->second.Remove(listener);
    }
    static void Dispatch(const void* bus, T* event) {
        auto it = Actions().find(bus);
        if (it == Actions().end()) return;
        const Event<T*> list = it->second;  // a listener may subscribe to a new bus meanwhile
        list.Raise(event);
    }

private:
    static std::map<const void*, Event<T*>>& Actions() {
        static std::map<const void*, Event<T*>> s_Actions;
        return s_Actions;
    }
};

class EventBus {
public:
    virtual ~EventBus() = default;
    template <class T>
    void Post(T* event) {
        EventBusDispatcher<T>::Dispatch(this, event);
    }
    template <class T>
    void Subscribe(Delegate<T*> listener) {
        EventBusDispatcher<T>::Subscribe(this, std::move(listener));
    }
    template <class T>
    void Unsubscribe(const Delegate<T*>& listener) {
        EventBusDispatcher<T>::Unsubscribe(this, listener);
    }
};

}  // namespace DIderazodu
