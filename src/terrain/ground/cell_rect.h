#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

/// A rectangle of terrain cells, both corners included.
struct CellRect {
    glm::ivec2 min{};
    glm::ivec2 max{};

    static CellRect Around(glm::ivec2 center, glm::ivec2 halfSize) { return {center - halfSize, center + halfSize}; }

    /// Rectangles that do not meet give one with no cells.
    CellRect Intersection(const CellRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    glm::ivec2 Clamp(glm::ivec2 cell) const { return glm::clamp(cell, min, max); }
    bool Contains(glm::ivec2 cell) const { return Clamp(cell) == cell; }
};
