// Task<T>: time written as coroutines on the frame loop. A task is lazy: it runs when awaited or
// started, up to its first wait, and resumes from the scheduler. Awaiting a task gives its result
// or rethrows its exception. Destroying a suspended task's frame destroys the frames it awaits.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// What a started chain of tasks shares: its owner and whether it is still wanted.
struct TaskContext {
    std::coroutine_handle<> root;
    ObjectHandle owner;
    bool hasOwner = false;
    bool routine = false;  // stops when the owner's object is deactivated
    bool cancelled = false;
    bool finished = false;
    int running = 0;   // resumes on the stack
    std::string name;  // for log lines
    uint64_t id = 0;
    std::exception_ptr error;  // what the root let through
};

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    TaskContext* ctx = nullptr;
    bool isRoot = false;
    std::exception_ptr error;
    // Reads false once this frame is destroyed, so a stale wait never resumes it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    ~PromiseBase() { *alive = false; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.isRoot && p.ctx) {
                p.ctx->finished = true;
                p.ctx->error = p.error;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return m_handle && m_handle.done(); }

    // Awaiting runs the task within the awaiting chain.
    auto operator co_await() && noexcept { return Awaiter{m_handle}; }
    auto operator co_await() & noexcept { return Awaiter{m_handle}; }

    // Hands the frame over; the caller destroys it.
    Handle Release() { return std::exchange(m_handle, {}); }
    Handle handle() const { return m_handle; }

private:
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().ctx = parent.promise().ctx;
            return child;
        }
        T await_resume() {
            if (!child) throw std::logic_error("awaited an empty task");
            return child.promise().Take();
        }
    };

    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

}  // namespace engine
