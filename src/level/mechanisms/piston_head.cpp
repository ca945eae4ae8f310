/*
 * Answers two questions about a piston's head: what ground its face meets, and whether it traps a
 * body.
 */
#include "level/mechanisms/piston_head.h"

#include "terrain/ground/terrain.h"
#include "terrain/physics/physics.h"

TerrainColor piston_head::HasArrivedToLimit(const JX_Physics& head, bool horizontal) {
    if (!head.CanUpdateTerrainStuff()) return TerrainColor::White;
    const JX_Terrain& piece = *head.GetCurrentTerrain();
    Vec2 pixel = head.GetCurrentTerrainPixel();
    // Shifts the sample by half the head's size, scaled to terrain pixels: 40 wide at a factor of
    // 2 moves it 40 pixels left.
    if (horizontal) pixel += Vec2(-head.GetWidth(), head.GetHeight()) / 2.0f * piece.worldToTerrainPixelFactor;
    return piece.GetColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

bool piston_head::Squeezes(const JX_Collision& contact, bool horizontal) {
    const bool isStrikingSide = horizontal ? IsWall(contact.direction) : contact.direction == Direction::Floor;
    if (!isStrikingSide || !contact.otherObject) return false;
    const JX_Physics& other = *contact.otherObject;
    // A body struck from above is trapped if it has itself hit something below.
    return other.IsStickedNotFloor() || other.collisionInfo.GetCollisionDirection(contact.direction).HasCollided();
}
