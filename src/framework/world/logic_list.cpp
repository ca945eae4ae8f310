/*
 * Keeps the list stable during a walk by only marking removed entries, and leaves erasing and
 * sorting to Tidy.
 */
#include "framework/world/logic_list.h"

#include <algorithm>

#include "framework/logic/logic.h"

void LogicList::Add(Ref<JX_Logic> logic) {
    if (Entry* entry = Find(logic)) {
        // An entry that was removed but not yet erased is revived in its old place.
        entry->listed = true;
    } else {
        entries.push_back({logic});
    }
}

void LogicList::Remove(Ref<JX_Logic> logic) {
    if (Entry* entry = Find(logic)) entry->listed = false;
}

LogicList::Entry* LogicList::Find(Ref<JX_Logic> logic) {
    const auto entry = std::ranges::find(entries, logic, &Entry::logic);
    return entry != entries.end() ? &*entry : nullptr;
}

void LogicList::Tidy() {
    // Dead entries go first, because the comparison below dereferences both sides.
    std::erase_if(entries, [](const Entry& entry) { return !entry.listed || !entry.logic; });
    if (std::exchange(hasToSortLogicObjects, false)) {
        std::ranges::stable_sort(entries,
                                 [](const Entry& a, const Entry& b) { return a.logic->CompareTo(*b.logic) < 0; });
    }
}
