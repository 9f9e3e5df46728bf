// Delegate<Args...>: a handler that is an object together with one of its operations, or a
// free function. Two delegates made from the same object and operation are equal, which is how
// a listener is taken off a list with a value built anew. A handler whose object is a scene
// thing (an engine::Object) is skipped once that object is gone, instead of called into.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace DIderazodu {

template <class... Args>
class Delegate {
public:
    // An object's operation: Delegate<int>::Bind<&Counter::Add>(counter).
    template <auto Method, class C>
    static Delegate Bind(C* target) {
        Delegate d;
        d.m_target = target;
        d.m_thunk = [](void* t, Args... a) { (static_cast<C*>(t)->*Method)(a...); };
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            d.m_handle = static_cast<const engine::Object*>(target)->handle();
            d.m_tracked = true;
        }
        return d;
    }

    // A free or static function.
    template <auto Function>
    static Delegate Static() {
        Delegate d;
        d.m_thunk = [](void*, Args... a) { Function(a...); };
        return d;
    }

    // A callable with an explicit identity: delegates with the same owner and key are equal.
    static Delegate Lambda(const void* owner, int key, std::function<void(Args...)> f) {
        Delegate d;
        d.m_target = const_cast<void*>(owner);
        d.m_key = key;
        d.m_callable = std::make_shared<std::function<void(Args...)>>(std::move(f));
        return d;
    }

    // False for a handler bound to a destroyed scene thing.
    bool alive() const { return !m_tracked || engine::Object::Resolve(m_handle) != nullptr; }

    void operator()(Args... a) const {
        if (!alive()) return;
        if (m_callable)
            (*m_callable)(a...);
        else if (m_thunk)
            m_thunk(m_target, a...);
    }

    friend bool operator==(const Delegate& x, const Delegate& y) {
        return x.m_target == y.m_target && x.m_thunk == y.m_thunk && x.m_key == y.m_key &&
               (x.m_callable == nullptr) == (y.m_callable == nullptr);
    }

private:
    void* m_target = nullptr;
    void (*m_thunk)(void*, Args...) = nullptr;
    int m_key = 0;
    std::shared_ptr<std::function<void(Args...)>> m_callable;
    engine::ObjectHandle m_handle;
    bool m_tracked = false;
};

// A multicast list of delegates. Adding appends; removing takes away the most recent equal
// entry. A raise calls the list as it stood when the raise began, in order; a handler added or
// removed meanwhile counts from the next raise, and an exception ends the raise and reaches the
// raiser. Main thread only, so the list is swapped whole rather than locked.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler h) {
        auto next = Copy();
        next->push_back(std::move(h));
        m_list = std::move(next);
    }

    void Remove(const Handler& h) {
        if (!m_list) return;
        for (size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i] == h) {
                auto next = Copy();
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_list = std::move(next);
                return;
            }
        }
    }

    void Raise(Args... a) const {
        const auto snapshot = m_list;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) h(a...);
    }

    size_t Count() const { return m_list ? m_list->size() : 0; }
    void Clear() { m_list.reset(); }

private:
    std::shared_ptr<std::vector<Handler>> Copy() const {
        return m_list ? std::make_shared<std::vector<Handler>>(*m_list)
                      : std::make_shared<std::vector<Handler>>();
    }
    std::shared_ptr<const std::vector<Handler>> m_list;
};

}  // namespace DIderazodu
