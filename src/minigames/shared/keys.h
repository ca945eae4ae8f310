/*
 * Ask the input whether at least one of several keys went down or is held; an empty list gives
 * false.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/io/input.h"

inline bool AnyKeyWentDown(std::initializer_list<engine::Key> keys) {
    return std::ranges::any_of(keys, [](engine::Key key) { return engine::GetInput().WentDown(key); });
}

inline bool AnyKeyIsHeld(std::initializer_list<engine::Key> keys) {
    return std::ranges::any_of(keys, [](engine::Key key) { return engine::GetInput().IsHeld(key); });
}
