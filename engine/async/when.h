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

struct JoinAwaiter {
    std::vector<Task<>> children;
    std::vector<Task<>> joins;
    std::shared_ptr<JoinState> st = std::make_shared<JoinState>();

    bool await_ready() const noexcept { return children.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        st->parent = parent;
        st->remaining = children.size();
        for (size_t i = 0; i < children.size(); ++i) {
            joins.push_back(JoinOne(std::move(children[i]), st, i));
            joins.back().handle().promise().ctx = parent.promise().ctx;
        }
        for (auto& j : joins) {
            if (st->done) break;
            j.handle().resume();
        }
        st->starting = false;
        return !st->done;  // all ended at once: go straight on
    }
    size_t await_resume() {
        joins.clear();  // stops whatever still runs
        if (st->error) std::rethrow_exception(st->error);
        return st->first;
    }
};

}  // namespace detail

inline auto WhenAll(std::vector<Task<>> tasks) {
    struct All : detail::JoinAwaiter {
        void await_resume() { detail::JoinAwaiter::await_resume(); }
    };
    All a;
    a.children = std::move(tasks);
    return a;
}

inline detail::JoinAwaiter WhenAny(std::vector<Task<>> tasks) {
    detail::JoinAwaiter a;
    a.children = std::move(tasks);
    a.st->any = true;
    return a;
}

}  // namespace engine
