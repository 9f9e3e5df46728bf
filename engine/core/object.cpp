/*
 * Gives every Object a slot in one table on construction and takes it back in Retire, for reuse by
 * a later object. The table publishes its array's address and size for the inline Resolve.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
    uint64_t nextId = 1;

    Table() { Publish(); }
    ~Table() {
        detail::g_objectSlots = nullptr;
        detail::g_objectSlotCount = 0;
    }
    void Publish() const {
        detail::g_objectSlots = slots.data();
        detail::g_objectSlotCount = slots.size();
    }
};

Table& TheTable() {
    static Table t;
    return t;
}

}  // namespace

Object::Object() {
    Table& t = TheTable();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
        // Growing may move the array, so Resolve's pointer must be refreshed.
        t.Publish();
    }
    t.slots[slot].object = this;
    m_handle = {slot, t.slots[slot].generation};
    m_instanceId = t.nextId++;
    ++t.live;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // The destructor calls this again after an early Retire; a second pass would free the slot
    // twice.
    if (m_retired) return;
    m_retired = true;
    Table& t = TheTable();
    Slot& s = t.slots[m_handle.slot];
    s.object = nullptr;
    // Must change before reuse: a handle with generation 1 fails once the slot is at 2.
    ++s.generation;
    t.free.push_back(m_handle.slot);
    --t.live;
}

size_t Object::LiveCount() { return TheTable().live; }

}  // namespace engine
