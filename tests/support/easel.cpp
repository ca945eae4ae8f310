/*
 * Paints by handing touches straight to the physics manager and reads the result from the terrain
 * pieces. A level must be running, since the calls go through the managers' and the camera's
 * instances.
 */
#include "support/easel.h"

#include "engine/graphics/camera.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "services/profiles/game_event.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

void Easel::FindAllInks() {
    using enum GameEvent;
    for (const GameEvent event :
         {GetBlueColor, GetEraserColor, GetRedColor, GetGreenColor, GetYellowColor, GetBrownColor}) {
        JX_GameWorldManager::Instance->SetGameEventHappened(event);
    }
    // Cutting electricity is a switch of its own, apart from the ink events.
    JX_PhysicsManager::Instance->SetElectricityCanBeCut(true);
}

void Easel::Touch(Vec2 worldPoint, bool newLine) {
    // Touches are taken in screen pixels, so the result depends on where the camera stands at this
    // moment.
    const Vec2 pixel = JX_GameCamera::Instance->GetCamera()->WorldToScreen(Vec3(worldPoint, 0));
    JX_PhysicsManager::Instance->PaintNextTouch(pixel.x, pixel.y, newLine);
}

void Easel::Stroke(TerrainColor color, const std::vector<Vec2>& points, float step) {
    JX_BrushManager::Instance->SetSelectedBrushColor(color);
    // Only the first touch opens a line. The list must not be empty; a single point gives a single
    // touch.
    Touch(points.front(), true);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Rounding up keeps each step within the given length: 25 units at a step of 10 become 3
        // touches, the last exactly on the point. Two equal points add none.
        const int steps = static_cast<int>(std::ceil(glm::distance(points[i - 1], points[i]) / step));
        for (int taken = 1; taken <= steps; ++taken) {
            Touch(engine::Lerp(points[i - 1], points[i], static_cast<float>(taken) / static_cast<float>(steps)), false);
        }
    }
}

Ref<JX_Terrain> Easel::PieceAt(Vec2 worldPoint) {
    Vec2 pixel;
    return JX_PhysicsManager::Instance->CalculateCurrentTerrain(Vec3(worldPoint, 0), nullptr, pixel);
}

TerrainColor Easel::ColorAt(Vec2 worldPoint) {
    // The point must lie on a piece, as the result is dereferenced unchecked.
    const JX_Terrain& piece = *PieceAt(worldPoint);
    const glm::ivec2 pixel = piece.ToPixel(worldPoint);
    return piece.GetColor(pixel.x, pixel.y);
}

int Easel::PaintUsed() {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    // Turns the remaining share into an amount used: with a maximum of 200 and 0.75 left, 50.
    return engine::RoundToInt((1 - brushes.GetRemainingPaintingPercentage()) * brushes.GetMaxPainting());
}
