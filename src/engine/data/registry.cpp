/*
 * Keeps class descriptions by name; a second class of the same name replaces the first.
 */
#include "engine/data/registry.h"

namespace engine {

void Registry::Add(const ClassInfo& kind) {
    classes[kind.name] = &kind;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto entry = classes.find(name);
    return entry == classes.end() ? nullptr : entry->second;
}

}  // namespace engine
