#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

using glm::ivec2;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// A rectangle of cells, top row first.
template <class T>
struct Grid {
    Grid() = default;
    explicit Grid(ivec2 size, T value = {}) : size(size), cells(size_t(size.x) * size_t(size.y), value) {}

    T& operator()(int x, int y) { return cells[size_t(y) * size.x + x]; }
    const T& operator()(int x, int y) const { return cells[size_t(y) * size.x + x]; }
    bool operator==(const Grid&) const = default;

    bool Empty() const { return cells.empty(); }

    /// Beyond its edges the grid runs on as its outermost cells.
    const T& Clamped(int x, int y) const { return (*this)(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)); }

    /// A grid of `convert(cell)`.
    template <class F>
    auto Map(F convert) const {
        Grid<decltype(convert(T{}))> result(size);
        std::ranges::transform(cells, result.cells.begin(), convert);
        return result;
    }

    ivec2 size{0};
    std::vector<T> cells;
};

/// Calls `visit(x, y)` for every cell of a grid of that size, row by row.
template <class F>
void ForEachCell(ivec2 size, F visit) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) visit(x, y);
    }
}

/// Interpolates `read(x, y)` between the four cells around a point. Cell centres lie on the halves.
template <class F>
auto Bilinear(vec2 point, F read) {
    const vec2 corner = glm::floor(point - 0.5f);
    const vec2 t = point - 0.5f - corner;
    const int x = int(corner.x), y = int(corner.y);
    return glm::mix(glm::mix(read(x, y), read(x + 1, y), t.x), glm::mix(read(x, y + 1), read(x + 1, y + 1), t.x), t.y);
}

inline float Saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace bake
