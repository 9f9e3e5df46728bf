// Signal<Args...>: a list of handlers raised in the order they were connected. A raise works on a
// snapshot of the list, so handlers connected or disconnected during a raise count from the next
// one. A handler bound to an owner is skipped and dropped once the owner is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Identifies one connection; 0 is none.
using ConnectionId = uint64_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Connects a handler that lives until it is disconnected.
    ConnectionId Connect(Handler handler) { return Add(std::move(handler), {}, false); }

    // Connects a handler that ends with its owner.
    ConnectionId Connect(const Object* owner, Handler handler) {
        return Add(std::move(handler), owner ? owner->handle() : ObjectHandle{}, owner != nullptr);
    }

    // Removes one connection; an unknown id changes nothing.
    void Disconnect(ConnectionId id) {
        Mutate([id](std::vector<Entry>& list) {
            std::erase_if(list, [id](const Entry& e) { return e.id == id; });
        });
    }

    // Removes every handler bound to this owner.
    void DisconnectOwner(const Object* owner) {
        if (!owner) return;
        const ObjectHandle h = owner->handle();
        Mutate([h](std::vector<Entry>& list) {
            std::erase_if(list, [h](const Entry& e) { return e.bound && e.owner == h; });
        });
    }

    void Clear() { m_list.reset(); }
    bool Empty() const { return !m_list || m_list->empty(); }
    size_t Count() const { return m_list ? m_list->size() : 0; }

    // Runs every handler of the list as it stood when the raise began. An exception from a
    // handler ends the raise and reaches the caller.
    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = m_list;
        if (!snapshot) return;
        bool stale = false;
        for (const Entry& e : *snapshot) {
            if (e.bound && !Object::Resolve(e.owner)) {
                stale = true;
                continue;
            }
            e.handler(args...);
        }
        if (stale) const_cast<Signal*>(this)->DropStale();
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        ConnectionId id;
        Handler handler;
        ObjectHandle owner;
        bool bound;
    };

    ConnectionId Add(Handler handler, ObjectHandle owner, bool bound) {
        const ConnectionId id = ++m_nextId;
        Mutate([&](std::vector<Entry>& list) {
            list.push_back(Entry{id, std::move(handler), owner, bound});
        });
        return id;
    }

    template <class F>
    void Mutate(F&& change) {
        auto next = m_list ? std::make_shared<std::vector<Entry>>(*m_list)
                           : std::make_shared<std::vector<Entry>>();
        change(*next);
        m_list = std::move(next);
    }

    void DropStale() {
        Mutate([](std::vector<Entry>& list) {
            std::erase_if(list,
                          [](const Entry& e) { return e.bound && !Object::Resolve(e.owner); });
        });
    }

    std::shared_ptr<const std::vector<Entry>> m_list;
    ConnectionId m_nextId = 0;
};

// Disconnects on destruction; for plain objects that listen to a signal that outlives them.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Signal<Args...>& signal, ConnectionId id) : m_signal(&signal), m_id(id) {}
    ScopedConnection(ScopedConnection&& o) noexcept : m_signal(o.m_signal), m_id(o.m_id) {
        o.m_signal = nullptr;
    }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Reset();
            m_signal = o.m_signal;
            m_id = o.m_id;
            o.m_signal = nullptr;
        }
        return *this;
    }
    ~ScopedConnection() { Reset(); }
    void Reset() {
        if (m_signal) m_signal->Disconnect(m_id);
        m_signal = nullptr;
    }

private:
    Signal<Args...>* m_signal = nullptr;
    ConnectionId m_id = 0;
};

}  // namespace engine
