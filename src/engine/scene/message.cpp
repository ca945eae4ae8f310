/*
 * Interns message names in a table built on first use, so that global Message constants in other
 * files can be constructed in any order.
 */
#include "engine/scene/message.h"

#include "engine/core/name_table.h"

namespace engine {
namespace {

NameTable& Names() {
    static NameTable names("");
    return names;
}

}  // namespace

MessageName::MessageName(std::string_view text) : index(static_cast<std::uint32_t>(Names().Intern(text))) {}

std::string_view MessageName::Text() const {
    return Names()[index];
}

}  // namespace engine
