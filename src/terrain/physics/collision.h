#pragma once

#include "engine/engine.h"
#include "terrain/physics/direction.h"
#include "terrain/terrain_color.h"

class JX_Physics;

/// One contact of a body with the terrain or with another body; the value of the colour-effect messages.
struct JX_Collision {
    bool hasCollided = false;
    TerrainColor collisionColor = TerrainColor::White;
    Ref<JX_Physics> otherObject;
    Direction direction = Direction::Floor;
    float paramF = 0;  // where the terrain puts the body: its centre's x at a wall, else its bottom's y
    int paramI = 0;    // the same place as a pixel column or row
};
