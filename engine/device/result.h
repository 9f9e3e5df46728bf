// The outcome of an operation that can fail for reasons outside the program (a full disk, a bad
// file): a value or one line that says what went wrong. It must be looked at; reading the value of
// a failure is a programming fault and throws.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Failure {
    std::string message;  // one line, ready for the log or the console
    int systemError = 0;  // the errno of the system call that failed, 0 when none did
};

template <class... A>
Failure Fail(fmt::format_string<A...> f, A&&... a) {
    return Failure{fmt::format(f, std::forward<A>(a)...)};
}

template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(Checked()); }
    const T& value() const& { return std::get<0>(Checked()); }
    T&& value() && { return std::get<0>(std::move(Checked())); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Failure& failure() const { return std::get<1>(m_state); }
    const std::string& error() const { return failure().message; }

private:
    std::variant<T, Failure>& Checked() {
        if (!ok()) throw std::logic_error("value of a failed result: " + error());
        return m_state;
    }
    const std::variant<T, Failure>& Checked() const {
        if (!ok()) throw std::logic_error("value of a failed result: " + error());
        return m_state;
    }

    std::variant<T, Failure> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_failure(std::move(failure)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Failure& failure() const { return m_failure; }
    const std::string& error() const { return m_failure.message; }

private:
    bool m_failed = false;
    Failure m_failure;
};

}  // namespace engine
