#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
    uint64_t nextId = 1;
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
    }
    t.slots[slot].object = this;
    m_handle = {slot, t.slots[slot].generation};
    m_instanceId = t.nextId++;
    ++t.live;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (m_retired) return;
    m_retired = true;
    Table& t = TheTable();
    Slot& s = t.slots[m_handle.slot];
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(m_handle.slot);
    --t.live;
}

Object* Object::Resolve(ObjectHandle h) {
    const Table& t = TheTable();
    if (h.slot == 0 || h.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.slot];
    return s.generation == h.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return TheTable().live; }

}  // namespace engine
