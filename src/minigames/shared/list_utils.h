#pragma once

#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace ListUtils {

/// Draws from the world's random source, so that a seed gives the same order with every standard library.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[engine::RandomInt(0, count)], list[count - 1]);
    }
}

}  // namespace ListUtils
