#pragma once

#include <glm/vec2.hpp>

#include "terrain/terrain_color.h"

/// What a box meets when it moves sideways.
struct SideHit {
    bool blocked = false;
    TerrainColor color = TerrainColor::White;
    glm::ivec2 colorPixel{};
    int pixelX = 0;      // the column where the box's centre stops
    float terrainX = 0;  // the same in world units
    bool isAngleCollision = false;
    bool isLessThanQuarterHeightCollision = false;
    bool isLessThanQuarterHeightCollisionTop = false;
};

/// What a box meets when it moves down.
struct FloorHit {
    bool found = false;
    TerrainColor color = TerrainColor::White;
    glm::ivec2 colorPixel{};
    int pixelH = 0;      // the row where the box's bottom stops
    float terrainH = 0;  // the same in world units
    int angle = 0;       // degrees, positive when the ground rises to the right
    bool isAtBorderLeft = false;
    bool isAtBorderRight = false;
    bool isSlidingLeft = false;
    bool isSlidingRight = false;
    bool isTooSteep = false;  // to stand on, known from the step that lands, though the slide begins with the next
};

/// What a box meets when it moves up.
struct RoofHit {
    bool found = false;
    TerrainColor color = TerrainColor::White;
    glm::ivec2 colorPixel{};
    int pixelH = 0;      // the row where the box's bottom stops
    float terrainH = 0;  // the same in world units
    int angle = 0;       // degrees
};
