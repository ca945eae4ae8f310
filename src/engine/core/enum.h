#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose members' names are known to NameOf, ParseEnum and data files:
///     ENGINE_ENUM(Weather, Clear, Rain, Storm = 10);
/// An explicit value must be a decimal literal.
#define ENGINE_ENUM(Type, ...)                                          \
    enum class Type { __VA_ARGS__ };                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace engine {

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Member> Members() const { return members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// The member's name; empty for a value that has none.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// All members, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
