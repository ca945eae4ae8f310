/*
 * Lays a zone's paint point by point over as many frames as a shared budget demands, and runs a
 * separate flashing cycle. PaintAutoPaint only sets up the job; UpdateLogic then advances it
 * through PaintNextPoints, whatever the state. The flash flags are set from outside and read in
 * UpdateState, which walks StartFlashing, Flashing, StopFlashing and back to Idle while
 * UpdateFlash moves the brightness. Initialize must come before the rest, since it finds the
 * ground pieces and the painter that they use.
 */
#include "level/auto_paint/logic_auto_paint.h"

#include "framework/world/game_world_manager.h"
#include "level/auto_paint/logic_auto_paint_manager.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

void JX_LogicAutoPaint::Describe(engine::Schema<JX_LogicAutoPaint>& schema) {
    schema.Extends<JX_Logic>()
        .Field("col", &JX_LogicAutoPaint::col)
        .Field("quadWidth", &JX_LogicAutoPaint::quadWidth)
        .Field("quadHeight", &JX_LogicAutoPaint::quadHeight)
        .Field("spawnTime", &JX_LogicAutoPaint::spawnTime)
        .Field("mustForceRepaint", &JX_LogicAutoPaint::mustForceRepaint);
}

void JX_LogicAutoPaint::Initialize() {
    // The quad is built around its centre, so half the size is added to make the object's position
    // its bottom left corner.
    quad = JX_Quad(Owner().Position() + Vec3(quadWidth / 2, quadHeight / 2, 0), quadWidth, quadHeight);
    terrains.clear();
    JX_PhysicsManager::Instance->CalculateOverlappingTerrains(quad, terrains);
    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(JX_BrushManager::Instance->removingSpeed,
                                             JX_BrushManager::Instance->removingDistance, true);
    spawnTimeTot = spawnTime;
    JX_Logic::Initialize();
}

void JX_LogicAutoPaint::Reset() {
    isPainting = isFlashing = isFlashingDueToCheckPoint = markedForRepaint = false;
    forceRepaintNextPaint = true;
    StopFlash();
    JX_Logic::Reset();
}

void JX_LogicAutoPaint::UpdateLogic() {
    JX_Logic::UpdateLogic();
    if (isPainting) PaintNextPoints();
}

LogicState JX_LogicAutoPaint::UpdateState() {
    using enum LogicState;
    const bool wanted = isFlashing || isFlashingDueToCheckPoint;
    switch (currentState) {
        case Idle:
        case Painting: return wanted ? StartFlashing : Idle;
        case StartFlashing:
            UpdateFlash();
            // The ramp completes even if the wish to flash has gone; the equality holds because
            // MoveTowards lands exactly on its target.
            return currentFlashing == JX_BrushManager::Instance->flashingAmount ? Flashing : StartFlashing;
        case Flashing: UpdateFlash(); return wanted ? Flashing : StopFlashing;
        // A flash caught on its way up first climbs to the peak, then sinks to 0.
        case StopFlashing: UpdateFlash(); return currentFlashing == 0 ? Idle : StopFlashing;
        default: ReportUnknownState(currentState); return currentState;
    }
}

void JX_LogicAutoPaint::ChangeState(LogicState state) {
    // These two states carry on from the brightness reached; every other one begins dark.
    if (state != LogicState::Flashing && state != LogicState::StopFlashing) StopFlash();
    if (state == LogicState::Painting) PaintAutoPaint(false, false, false);
    JX_Logic::ChangeState(state);
}

bool JX_LogicAutoPaint::PaintAutoPaint(bool doRecentVertexAnimation, bool readTerrainPainting,
                                       bool forceRepaintInOneFrame) {
    // One usable piece is enough. A piece not yet read counts only if the caller asks for
    // readTerrainPainting.
    const auto takesPaint = [&](Ref<JX_Terrain> piece) { return piece && (readTerrainPainting || piece->IsReaded()); };
    if (std::ranges::none_of(terrains, takesPaint)) return false;

    // In an ink that the player has, the zone's paint is ordinary paint and can be erased.
    terrainPaintedToUseNextPaint = JX_BrushManager::Instance->HasBrushColor(col) ? nullptr : terrainPainter;
    isPainting = true;
    doRecentVertexAnimationNextPaint = doRecentVertexAnimation;
    // Or-ing keeps a force that is still pending, such as the one Reset leaves for the first
    // paint.
    forceRepaintNextPaint |= forceRepaintInOneFrame;
    nextPoint = quad.GetBottomLeftPosition();
    return true;
}

// Every zone gets at least one point a frame, however much of the budget the others have spent.
void JX_LogicAutoPaint::PaintNextPoints() {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    JX_LogicAutoPaintManager& zones = *JX_GameWorldManager::Instance->autoPaintManager;
    const float spacing = brushes.GetBrushSize().x / 2;
    // The exchange stands first so that the pending force is used up even when mustForceRepaint is
    // set.
    const bool allAtOnce = std::exchange(forceRepaintNextPaint, false) || mustForceRepaint;
    do {
        JX_PhysicsManager::Instance->PaintPoint({nextPoint, quad.GetCenterPosition().z}, col,
                                                doRecentVertexAnimationNextPaint, terrainPaintedToUseNextPaint, true,
                                                true);
        zones.AddRepaintsThisFrame(1);
        nextPoint.y += spacing;
        // Goes up each column, then one column right. A zone of 50 by 23 with a spacing of 5 takes
        // 5 points in each of 10 columns, 50 in all.
        if (nextPoint.y >= quad.topBound) nextPoint = {nextPoint.x + spacing, quad.bottomBound};
        isPainting = nextPoint.x < quad.rightBound;
    } while (isPainting && (allAtOnce || zones.GetNumRepaintsThisFrame() < brushes.maxNumRepaintsAutopaintPerFrame));
}

void JX_LogicAutoPaint::RepaintPhysics(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad) {
    terrainPainter->RepaintPaintings(*terrain, totalRemovedPaintQuad);
    terrainPainter->RepaintBorders(*terrain, totalRemovedPaintQuad);
}

bool JX_LogicAutoPaint::IsOnTerrain(Ref<JX_Terrain> terrain) const {
    return std::find(terrains.begin(), terrains.end(), terrain) != terrains.end();
}

void JX_LogicAutoPaint::ForceFlashing(float amount) {
    currentFlashing = amount;
    terrainPainter->SetFlashingAmount(amount);
}

void JX_LogicAutoPaint::StopFlash() {
    flashingUp = true;
    ForceFlashing(0);
}

void JX_LogicAutoPaint::UpdateFlash() {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const float target = flashingUp ? brushes.flashingAmount : 0;
    ForceFlashing(engine::MoveTowards(currentFlashing, target, brushes.flashSpeed * engine::DeltaTime()));
    // Turning at each end makes the brightness pulse between 0 and flashingAmount.
    if (currentFlashing == target) flashingUp = !flashingUp;

    spawnTimeTot -= engine::DeltaTime();
    if (spawnTimeTot > 0) return;
    spawnTimeTot = spawnTime;
    brushes.CreatePaintParticle({quad.GetRandomPointInsideQuad(), brushes.brushParticleEffectZ}, col);
}
