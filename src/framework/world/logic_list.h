#pragma once

#include <vector>

#include "engine/engine.h"

class JX_Logic;

/// The logic objects of a level in the order in which they step. Objects may come and go during a walk without any
/// other being skipped or repeated, because the list is only compacted and sorted between walks.
class LogicList {
public:
    /// Appends an object that is not listed yet. A walk that is under way still reaches it.
    void Add(Ref<JX_Logic> logic);
    void Remove(Ref<JX_Logic> logic);
    void Clear() { entries.clear(); }
    /// Has the list sorted by name before the next walk.
    void RequestSort() { hasToSortLogicObjects = true; }

    /// The visitor must not throw.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        if (walks++ == 0) Tidy();
        // A visit may add logic, which gets its turn in this same walk; so the size is read afresh each time, and no
        // reference into the list is kept across a visit.
        std::size_t next = 0;
        while (next < entries.size()) {
            const Entry& entry = entries[next++];
            if (entry.listed && entry.logic) visit(*entry.logic);
        }
        --walks;
    }

private:
    struct Entry {
        Ref<JX_Logic> logic;
        bool listed = true;
    };

    Entry* Find(Ref<JX_Logic> logic);
    void Tidy();

    std::vector<Entry> entries;
    int walks = 0;
    bool hasToSortLogicObjects = false;
};
