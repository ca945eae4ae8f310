#pragma once

#include <vector>

namespace engine {

/// One list after the other, for tables that are built of shared parts.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace engine
