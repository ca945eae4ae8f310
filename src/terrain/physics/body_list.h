#pragma once

#include <vector>

#include "engine/engine.h"

class JX_Physics;

/// An ordered set of bodies that may change while it is walked, as it does whenever a contact's handler enables,
/// disables or destroys a body. A body that leaves leaves a gap, and Compact closes the gaps between walks.
class BodyList {
public:
    /// Appends the body unless it is listed.
    void Add(Ref<JX_Physics> body);
    void Remove(Ref<JX_Physics> body);
    bool Contains(Ref<JX_Physics> body) const;
    void Clear() { entries.clear(); }

    /// Visits the bodies that were listed when the walk began, and still are when their turn comes.
    template <typename Visit>
    void ForEach(Visit visit) const {
        const size_t count = entries.size();
        for (size_t i = 0; i < count && i < entries.size(); ++i) {
            if (const Ref<JX_Physics> body = entries[i].body) visit(*body);
        }
    }

    void Compact();
    /// Compacts the list and puts the lowest body first. Bodies at one height keep their order.
    void SortByHeight();

private:
    struct Entry {
        Ref<JX_Physics> body;
        float height = 0;
    };

    std::vector<Entry> entries;
};
