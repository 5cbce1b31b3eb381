/*
 * Gives each object a table slot on construction and takes it back on destruction, so that a
 * stored index and generation resolve to the live object or to null.
 */
#include "engine/base/object.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used, so a default Ref (index 0) is always null.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t gLive = 0;
} // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (free.empty()) {
        index_ = uint32_t(slots.size());
        slots.push_back({});
    } else {
        index_ = free.back();
        free.pop_back();
    }
    slots[index_].object = this;
    generation_ = slots[index_].generation;
    ++gLive;
}

Object::~Object() {
    auto& slot = Slots()[index_];
    slot.object = nullptr;
    // The generation moves on before the index is recycled: a handle made at generation 1 fails
    // the comparison in Resolve once the slot holds 2, even with a new object in it.
    ++slot.generation;
    FreeSlots().push_back(index_);
    --gLive;
}

Object* Object::Resolve(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return gLive; }

} // namespace eng
