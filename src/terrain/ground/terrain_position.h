#pragma once

#include <glm/vec2.hpp>

class TerrainTextureReader;

/// One cell of one terrain piece, which is known by its reader.
struct TerrainPosition {
    int x = 0;
    int y = 0;
    TerrainTextureReader* reader = nullptr;

    glm::vec2 WorldPosition() const;
    bool operator==(const TerrainPosition&) const = default;
};
