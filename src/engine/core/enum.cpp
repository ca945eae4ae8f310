/*
 * Rebuilds an enumeration's names and values from the text of its declaration, then searches them
 * in order, so the first of several members with equal values gives the name.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The 1 is for the comma, which the last member lacks.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

        const std::size_t equals = member.find('=');
        // An explicit value restarts the count: "Clear, Rain, Storm = 10" gives 0, 1 and 10.
        if (equals != std::string_view::npos) next = std::stoi(std::string(member.substr(equals + 1)));
        // The names are views into the declaration, which must outlive the table.
        members.push_back({Trimmed(member.substr(0, equals)), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::string_view() : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace engine
