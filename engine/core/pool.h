// A generic pool of reusable things with create, take, release and drop callbacks, an initial
// number made up front and a cap on how many wait idle; surplus releases are dropped.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Pool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDrop;
    };

    Pool(Callbacks callbacks, size_t initialCount = 0, size_t maxIdle = 10000)
        : m_cb(std::move(callbacks)), m_maxIdle(maxIdle) {
        if (!m_cb.create) throw std::invalid_argument("Pool needs a create callback");
        m_idle.reserve(initialCount);
        for (size_t i = 0; i < initialCount && i < maxIdle; ++i) m_idle.push_back(m_cb.create());
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Clear(); }

    T Take() {
        T item = [&] {
            if (m_idle.empty()) return m_cb.create();
            T t = std::move(m_idle.back());
            m_idle.pop_back();
            return t;
        }();
        ++m_active;
        if (m_cb.onTake) m_cb.onTake(item);
        return item;
    }

    void Release(T item) {
        if (m_active > 0) --m_active;
        if (m_cb.onRelease) m_cb.onRelease(item);
        if (m_idle.size() < m_maxIdle) {
            m_idle.push_back(std::move(item));
        } else if (m_cb.onDrop) {
            m_cb.onDrop(item);
        }
    }

    // Drops every idle item.
    void Clear() {
        auto idle = std::move(m_idle);
        m_idle.clear();
        if (m_cb.onDrop)
            for (T& t : idle) m_cb.onDrop(t);
    }

    size_t IdleCount() const { return m_idle.size(); }
    size_t ActiveCount() const { return m_active; }

private:
    Callbacks m_cb;
    size_t m_maxIdle;
    size_t m_active = 0;
    std::vector<T> m_idle;
};

}  // namespace engine
