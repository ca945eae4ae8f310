#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "framework/logic/logic_state.h"

/// The first of the states, most urgent first, whose cause the test finds at hand.
template <class IsDue>
std::optional<LogicState> FirstDueState(std::span<const LogicState> states, IsDue isDue) {
    const auto due = std::ranges::find_if(states, isDue);
    return due == states.end() ? std::nullopt : std::optional(*due);
}
