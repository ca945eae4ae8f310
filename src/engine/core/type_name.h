#pragma once

#include <string_view>

namespace engine {

/// The name of a class as it is written in code, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

/// One address for each type, to tell types apart without RTTI's string comparisons.
using TypeTag = const void*;

template <class T>
inline constexpr char kTypeAnchor = 0;

template <class T>
constexpr TypeTag TagOf() {
    return &kTypeAnchor<T>;
}

}  // namespace engine
