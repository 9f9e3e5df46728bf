// LValue<T>: a setting that other code reacts to. It is stored in a data block (only the value
// goes into the file) and raises eventValueChanged with the new value after every real change.
#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/device/serial.h"
#include "framework/core/delegate.h"

namespace DIderazodu {

template <class T>
class LValue {
public:
    LValue() = default;
    explicit LValue(T defaultValue) : _value(std::move(defaultValue)) {}

    const T& value() const { return _value; }

    // Storing what is already held does nothing; otherwise the listeners see the new value
    // stored, in the order they subscribed.
    void SetValue(T v) {
        if (Same(_value, v)) return;
        _value = std::move(v);
        eventValueChanged.Raise(_value);
    }

    T _value{};
    Event<T> eventValueChanged;

private:
    // Floats compare by number (0 equals -0) and a NaN equals a NaN, so that re-storing a NaN
    // raises nothing.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }
};

}  // namespace DIderazodu

// Only the value is written; the listeners belong to this run.
template <class T>
struct engine::Serial<DIderazodu::LValue<T>> {
    static void Write(WriteArchive& w, const DIderazodu::LValue<T>& v) {
        Serial<T>::Write(w, v._value);
    }
    static void Read(ReadArchive& r, DIderazodu::LValue<T>& v) { Serial<T>::Read(r, v._value); }
};
