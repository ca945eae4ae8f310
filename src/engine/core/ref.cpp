/*
 * Keeps the table of slots through which every Ref finds its target; a handle is good while its
 * generation matches its slot's.
 */
#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

constinit detail::Slot emptySlot;

struct SlotTable {
    std::vector<detail::Slot> slots{emptySlot};
    std::vector<std::uint32_t> vacant;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

// Set before any code runs, so an empty Ref can be tested even during static initialization.
constinit detail::Slot* detail::slots = &emptySlot;

void detail::ThrowDeadReference() {
    throw DeadReference();
}

Referent::Referent() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        handle.slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing may have moved the slots.
        detail::slots = table.slots.data();
    } else {
        handle.slot = table.vacant.back();
        table.vacant.pop_back();
    }
    table.slots[handle.slot].target = this;
    handle.generation = table.slots[handle.slot].generation;
}

void Referent::Retire() {
    // The destructor retires again after an early Retire; without this the slot would be listed as
    // vacant twice and given to two objects.
    if (IsDestroyed()) return;
    Table().slots[handle.slot] = {.generation = handle.generation + 1};
    Table().vacant.push_back(handle.slot);
}

}  // namespace engine
