/*
 * Turns successive finger positions into touches on terrain pieces. Each position is projected
 * into the world and looked up as a piece and a pixel in it. The first touch of a line, or one on
 * the same piece as before, goes straight to that piece, while a touch that has changed pieces is
 * split at the seam. The piece, world point, colour and result of the last touch decide how the
 * next one joins on, so they are stored only after the painting is done.
 */
#include "terrain/paint/paint_stroke.h"

#include "engine/graphics/camera.h"
#include "framework/camera/game_camera.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

void PaintStroke::Reset() {
    lastScreenPoint = {-1, -1};
    hasTouchedPaintable = hasTouchedPaintableLastFrame = hasTouchedPaintableLastTimePainted = false;
    lastSpriteColor = JX_BrushManager::Instance->GetSelectedBrushTerrainColor();
}

void PaintStroke::NextFrame() {
    // Clears the current flag while passing it on, so a frame without a touch counts as one that
    // hit nothing paintable.
    hasTouchedPaintableLastFrame = std::exchange(hasTouchedPaintable, false);
}

void PaintStroke::FastAccessChangeColor(TerrainColor color) {
    if (spritePaintedColor != TerrainColor::White && spritePaintedColor != TerrainColor::NonTraspasableNonPaintable) {
        lastSpriteColor = color;
    }
}

void PaintStroke::PaintNextTouch(Vec2 screenPoint, bool newLine) {
    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    // The flag survives only while the finger rests on exactly the same screen point, so this
    // comparison must come before lastScreenPoint is overwritten.
    brushes.SetHasPaintedOnMagenta(brushes.HasPaintedOnMagenta() && screenPoint == lastScreenPoint);
    lastScreenPoint = screenPoint;
    spritePaintedColor = brushes.GetSelectedBrushTerrainColor();
    hasTouchedPaintable = false;

    const Vec3 worldPoint = JX_GameCamera::Instance->GetCamera()->ScreenToWorld(screenPoint);
    Vec2 pixel;
    const Ref<JX_Terrain> piece =
        JX_PhysicsManager::Instance->CalculateCurrentTerrain(worldPoint, lastTerrainPainted, pixel);
    // Without a previous piece there is no line to continue, and CrossSeam, which dereferences
    // that piece, must not be reached.
    const bool first = newLine || firstTouch || !lastTerrainPainted;
    const bool samePiece = piece && piece == lastTerrainPainted;
    hasTouchedPaintableLastTimePainted = hasTouchedPaintableLastTimePainted && samePiece;

    if (piece) piece->ForceLoadEntireTerrain();
    if (piece && piece->IsReaded()) {
        if (first || samePiece) {
            hasTouchedPaintable = piece->PaintTouch(pixel, first, hasTouchedPaintableLastTimePainted,
                                                    spritePaintedColor, lastSpriteColor);
        } else {
            CrossSeam(*lastTerrainPainted, *piece, worldPoint);
        }
    }

    lastWorldPoint = worldPoint;
    // A null piece is stored too, so a finger that returns from empty space starts a new line
    // instead of bridging the gap.
    lastTerrainPainted = piece;
    firstTouch = false;
    hasTouchedPaintableLastTimePainted = hasTouchedPaintable;
    lastSpriteColor = spritePaintedColor;
    brushes.ShowPaintingParticleEffect(worldPoint, spritePaintedColor);
}

/// Ends the line where the finger left one piece, and starts another where it entered the next.
void PaintStroke::CrossSeam(JX_Terrain& from, JX_Terrain& to, Vec2 worldPoint) {
    const Vec2 direction = engine::Normalized(worldPoint - lastWorldPoint);
    const float length = glm::distance(worldPoint, lastWorldPoint);
    const auto pointAt = [&](float walked) {
        return walked < length ? lastWorldPoint + direction * walked : worldPoint;
    };

    // Both walks go in steps of one world unit. With a length of 10 and a seam 4.5 along, exit
    // stops at 4, the last step inside the old piece, and entry stops at 5, the first inside the
    // new one. At zero length neither loop runs and pointAt gives worldPoint.
    float exit = 0;
    while (exit < length && from.quad.IsPointInsideQuad(pointAt(exit + 1))) ++exit;
    float entry = exit;
    while (entry < length && !to.quad.IsPointInsideQuad(pointAt(entry))) ++entry;

    TerrainColor spriteColor = spritePaintedColor;
    hasTouchedPaintable =
        from.PaintTouch(from.ToPixel(pointAt(exit)), false, hasTouchedPaintableLastFrame, spriteColor, lastSpriteColor);
    to.PaintTouch(to.ToPixel(pointAt(entry + 1)), true, hasTouchedPaintableLastTimePainted, spriteColor,
                  lastSpriteColor);
    to.PaintTouch(to.ToPixel(worldPoint), false, hasTouchedPaintableLastFrame, spriteColor, lastSpriteColor);
}
