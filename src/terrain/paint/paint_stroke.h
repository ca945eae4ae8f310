#pragma once

#include "engine/engine.h"
#include "terrain/terrain_color.h"

class JX_Terrain;

/// The line that the player's finger is drawing. It hands each point to the piece under it, and bridges the seams.
class PaintStroke {
public:
    void PaintNextTouch(Vec2 screenPoint, bool newLine);
    /// The next point starts a new stroke.
    void Break() { firstTouch = true; }
    void Reset();
    void NextFrame();
    void FastAccessChangeColor(TerrainColor color);
    bool HasTouchedPaintableLastFrame() const { return hasTouchedPaintableLastFrame; }

private:
    void CrossSeam(JX_Terrain& from, JX_Terrain& to, Vec2 worldPoint);

    Ref<JX_Terrain> lastTerrainPainted;
    Vec2 lastWorldPoint;
    Vec2 lastScreenPoint{-1, -1};
    bool firstTouch = true;

    // The colour of the particles at the brush.
    TerrainColor spritePaintedColor = TerrainColor::White;
    TerrainColor lastSpriteColor = TerrainColor::White;

    bool hasTouchedPaintable = false;
    bool hasTouchedPaintableLastFrame = false;
    bool hasTouchedPaintableLastTimePainted = false;
};
