/*
 * Keeps bodies in a list where removal only empties an entry, so indexes stay valid during a walk
 * until Compact or a sort closes the gaps.
 */
#include "terrain/physics/body_list.h"

#include "terrain/physics/physics.h"

void BodyList::Add(Ref<JX_Physics> body) {
    if (!Contains(body)) entries.push_back({body});
}

void BodyList::Remove(Ref<JX_Physics> body) {
    if (const auto entry = std::ranges::find(entries, body, &Entry::body); entry != entries.end()) entry->body = {};
}

bool BodyList::Contains(Ref<JX_Physics> body) const {
    return std::ranges::find(entries, body, &Entry::body) != entries.end();
}

void BodyList::Compact() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.body; });
}

void BodyList::SortByHeight() {
    // Gaps must go first, because the loop calls into each body.
    Compact();
    // The order barely changes between steps, which suits an insertion sort; nor does that allocate.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        entry->height = entry->body->GetBottomCenterPosition().y;
        // Everything before the entry is sorted already. With heights 1, 3, 5 and another 3, the
        // new one goes between 3 and 5, behind its equal.
        const auto place = std::ranges::upper_bound(entries.begin(), entry, entry->height, {}, &Entry::height);
        std::rotate(place, entry, entry + 1);
    }
}
