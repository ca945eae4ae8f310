#pragma once

#include <vector>

#include "framework/logic/logic.h"
#include "framework/quad.h"
#include "terrain/terrain_color.h"

class JX_Terrain;
class JX_TerrainPainter;

/// A rectangle that the level itself paints, from the object's position up and to the right. In an ink that the player
/// lacks it is permanent, and only flashes when painted over.
class JX_LogicAutoPaint : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicAutoPaint>& schema);

    void Initialize() override;
    void Reset() override;
    void UpdateLogic() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Starts painting, unless there is no ground to paint on yet.
    bool PaintAutoPaint(bool doRecentVertexAnimation, bool readTerrainPainting, bool forceRepaintInOneFrame);
    /// Writes the zone's paint back into the cells of a piece, within an area that was erased.
    void RepaintPhysics(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad);
    void SetFlash(bool flashing) { isFlashing = flashing; }
    void SetFlashCheckpoint(bool flashing) { isFlashingDueToCheckPoint = flashing; }
    void ForceFlashing(float amount);

    bool IsOnTerrain(Ref<JX_Terrain> terrain) const;
    TerrainColor GetColor() const { return col; }
    const JX_Quad& GetQuad() const { return quad; }

    bool markedForRepaint = false;

private:
    void PaintNextPoints();
    void UpdateFlash();
    void StopFlash();

    TerrainColor col = TerrainColor::Blue;
    float quadWidth = 50;
    float quadHeight = 23;
    float spawnTime = 0.1f;  // seconds between particles
    bool mustForceRepaint = false;

    std::vector<Ref<JX_Terrain>> terrains;
    Ref<JX_TerrainPainter> terrainPainter;
    JX_Quad quad;

    bool isPainting = false;
    bool forceRepaintNextPaint = true;
    bool doRecentVertexAnimationNextPaint = false;
    Ref<JX_TerrainPainter> terrainPaintedToUseNextPaint;
    Vec2 nextPoint;

    bool isFlashing = false;
    bool isFlashingDueToCheckPoint = false;
    bool flashingUp = true;
    float currentFlashing = 0;
    float spawnTimeTot = 0;  // seconds to the next particle
};
