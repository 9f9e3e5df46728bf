// Ref<T>: the one way to hold on to an object that somebody else owns. It reads as empty once
// its target is destroyed, and going through an empty Ref throws NullReferenceError.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace engine {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) m_handle = static_cast<const Object*>(target)->handle();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when there is none.
    T* Get() const {
        // The slot held a T when the handle was taken, and a matching generation means the same
        // object still lives there.
        return static_cast<T*>(Object::Resolve(m_handle));
    }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectHandle handle() const { return m_handle; }
    void Reset() { m_handle = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        T* t = Get();
        if (!t) throw NullReferenceError("empty Ref<" + std::string(TypeName<T>()) + ">");
        return t;
    }
    ObjectHandle m_handle;
};

// A Ref to a derived type, empty when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
