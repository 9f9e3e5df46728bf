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

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table's slots as Resolve reads them, kept up to date by the table: handles are looked up
// millions of times a game minute, so the look-up is inline.
inline const ObjectSlot* g_objectSlots = nullptr;
inline size_t g_objectSlotCount = 0;
}  // namespace detail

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
    static Object* Resolve(ObjectHandle handle) {
        if (handle.slot == 0 || handle.slot >= detail::g_objectSlotCount) return nullptr;
        const detail::ObjectSlot& s = detail::g_objectSlots[handle.slot];
        return s.generation == handle.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

protected:
    // Makes every handle to this object read as empty now, before its memory goes; used when an
    // object is destroyed while code on the stack may still touch it.
    void Retire();
    bool retired() const { return m_retired; }

private:
    bool m_retired = false;
    ObjectHandle m_handle;
    uint64_t m_instanceId;
};

}  // namespace engine
