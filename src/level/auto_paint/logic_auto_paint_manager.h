#pragma once

#include <vector>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

class JX_LogicAutoPaint;
class JX_Quad;
class JX_Terrain;

/// Keeps the level's auto-paint zones: guards the permanent ones from the brush, restores their cells, and shares one
/// budget of points per frame among all.
class JX_LogicAutoPaintManager {
public:
    void InitializeLevel();
    void Reset() { ResetNumRepaintsThisFrame(); }

    /// Whether a stamp may be painted. One that touches a permanent zone learns its colour.
    bool CheckAutoPaints(TerrainColor paintingColor, const JX_Quad& paintQuad, TerrainColor& spritePaintingColor);
    void SetAllAutoPaintsFlashing(bool flashing);
    bool HasPermanentAutoPaints(Ref<JX_Terrain> terrain) const;
    void RepaintAutoPaintsOfTerrain(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad);
    void RepaintMarkedAutoPaints(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad);

    void StartCheckPointEffect() { UpdateCheckPointEffect(); }
    void UpdateCheckPointEffect();
    void EndCheckPointEffect();

    int GetNumRepaintsThisFrame() const { return numRepaintsThisFrame; }
    void AddRepaintsThisFrame(int numRepaints) { numRepaintsThisFrame += numRepaints; }
    void ResetNumRepaintsThisFrame() { numRepaintsThisFrame = 0; }

private:
    std::vector<Ref<JX_LogicAutoPaint>> levelPermanentAutoPaints;
    std::vector<Ref<JX_LogicAutoPaint>> levelNotPermanentAutoPaints;
    int numRepaintsThisFrame = 0;
};
