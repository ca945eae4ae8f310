/*
 * Holds what was declared about a class and applies it to instances through type-erased functions.
 * Declarations fill the tables first; Decode, Copy and Validate then walk them, with each field's
 * type doing the work on the address that the field locates.
 */
#include "engine/data/class_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/data_node.h"

namespace engine {

void ClassInfo::AddField(const Field& field) {
    const auto known = std::ranges::find(fields, field.name, &Field::name);
    // A repeated name replaces the earlier field in its place, so a class can redeclare an
    // inherited one.
    if (known == fields.end()) {
        fields.push_back(field);
    } else {
        *known = field;
    }
}

void ClassInfo::AddHandler(MessageName message, const Handler& handler) {
    // Messages skipped by the growth get empty handlers, which HandlerFor reports as null.
    handlers.resize(std::max(handlers.size(), message.Index() + 1));
    handlers[message.Index()] = handler;
}

void ClassInfo::AddRule(const Rule& rule) {
    rules.push_back(rule);
}

// Overwrites all three tables, so it has to come before the class's own declarations.
void ClassInfo::Inherit(const ClassInfo& base) {
    fields = base.fields;
    handlers = base.handlers;
    rules = base.rules;
}

void ClassInfo::Decode(const DataNode& map, Decoder& decoder, void* instance) const {
    for (const DataNode& entry : map.Map()) {
        const auto field = std::ranges::find(fields, entry.key, &Field::name);
        if (field == fields.end()) entry.RefuseUnknown(fmt::format("{} field", name), entry.key);
        field->type->decode(entry, decoder, field->In(instance));
    }
}

void ClassInfo::Copy(const void* from, void* to, const Remap& remap) const {
    for (const Field& field : fields) field.type->copy(field.In(const_cast<void*>(from)), field.In(to), remap);
}

void ClassInfo::Validate(const void* instance, const DataNode& place) const {
    for (const Field& field : fields) {
        // The cast is there because In takes a mutable pointer; isSet itself takes a const one.
        if (field.required && !field.type->isSet(field.In(const_cast<void*>(instance)))) {
            place.Refuse(fmt::format("{} needs \"{}\"", name, field.name));
        }
    }
    for (const Rule& rule : rules) {
        if (!rule.holds(rule.predicate, instance)) place.Refuse(fmt::format("{} {}", name, rule.demand));
    }
}

}  // namespace engine
