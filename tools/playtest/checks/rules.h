#pragma once

#include <initializer_list>

namespace playtest {

struct Audit;

// Each rule has a file of its own in this folder.

inline constexpr std::initializer_list<void (*)(Audit&)> kRules = {
};

}  // namespace playtest
