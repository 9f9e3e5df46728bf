// Waiting on several tasks at once. Each runs within the awaiting chain; WhenAll resumes when all
// have ended (rethrowing the first exception), WhenAny when the first ends, giving its index; the
// others are then stopped.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"

namespace engine {

namespace detail {

struct JoinState {
    size_t remaining = 0;
    bool any = false;
    bool starting = true;
    bool done = false;
    size_t first = 0;
    std::exception_ptr error;
    std::coroutine_handle<> parent;
};

// Hands the finished join over to the awaiting task by symmetric transfer at its final suspend,
// so that the awaiting task may destroy the join frames as it resumes.
struct HandOver {
    JoinState* st;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) noexcept {
        if (!st->starting) h.promise().continuation = st->parent;
        return false;
    }
    void await_resume() const noexcept {}
};

inline Task<> JoinOne(Task<> child, std::shared_ptr<JoinState> st, size_t index) {
    try {
        co_await std::move(child);
    } catch (...) {
        if (!st->error) st->error = std::current_exception();
    }
    if (st->done) co_return;
    if (st->any || --st->remaining == 0) {
        st->done = true;
        st->first = index;
        co_await HandOver{st.get()};
    }
}

// The awaiter keeps everything behind one unique_ptr, whose destructor can run twice harmlessly:
// this compiler destroys a co_await expression's temporaries twice.
struct JoinAwaiter {
    struct Parts {
        std::vector<Task<>> children;
        std::vector<Task<>> joins;
        std::shared_ptr<JoinState> st = std::make_shared<JoinState>();
    };
    std::unique_ptr<Parts> parts = std::make_unique<Parts>();

    bool await_ready() const noexcept { return parts->children.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        Parts& x = *parts;
        x.st->parent = parent;
        x.st->remaining = x.children.size();
        for (size_t i = 0; i < x.children.size(); ++i) {
            x.joins.push_back(JoinOne(std::move(x.children[i]), x.st, i));
            x.joins.back().handle().promise().ctx = parent.promise().ctx;
        }
        for (auto& j : x.joins) {
            if (x.st->done) break;
            j.handle().resume();
        }
        x.st->starting = false;
        return !x.st->done;  // all ended at once: go straight on
    }
    size_t await_resume() {
        parts->joins.clear();  // stops whatever still runs
        if (parts->st->error) std::rethrow_exception(parts->st->error);
        return parts->st->first;
    }
};

}  // namespace detail

inline auto WhenAll(std::vector<Task<>> tasks) {
    struct All : detail::JoinAwaiter {
        void await_resume() { detail::JoinAwaiter::await_resume(); }
    };
    All a;
    a.parts->children = std::move(tasks);
    return a;
}

inline detail::JoinAwaiter WhenAny(std::vector<Task<>> tasks) {
    detail::JoinAwaiter a;
    a.parts->children = std::move(tasks);
    a.parts->st->any = true;
    return a;
}

}  // namespace engine
