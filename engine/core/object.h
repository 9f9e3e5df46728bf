// The base of everything that a Ref<T> can point at. Each live object owns one slot of a
// process-wide table; a slot's generation goes up when its object dies, so stale handles read
// as empty instead of dangling.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct ObjectHandle {
    uint32_t slot = 0;  // 0 is never used: a default handle is empty
    uint32_t generation = 0;
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return m_handle; }
    // A number unique over the whole run, for ordering and display.
    uint64_t instanceId() const { return m_instanceId; }

    // Looks a handle up; nullptr once its object is gone.
    static Object* Resolve(ObjectHandle handle);
    static size_t LiveCount();

private:
    ObjectHandle m_handle;
    uint64_t m_instanceId;
};

}  // namespace engine
