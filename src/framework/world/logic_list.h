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
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].listed && entries[i].logic) visit(*entries[i].logic);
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
