/*
 * Turns paint on a floor contact black before the inherited colour effects run.
 */
#include "terrain/physics/physics_klimeth.h"

namespace {

bool IsPaint(TerrainColor color) {
    using enum TerrainColor;
    return color == Blue || color == Red || color == Yellow || color == Green || color == Brown;
}

}  // namespace

void JX_PhysicsKlimeth::ApplyColorEffect(JX_Collision collision) {
    if (collision.direction == Direction::Floor && IsPaint(collision.collisionColor)) {
        // The argument is a copy, so the stored floor contact is changed too. Otherwise later
        // readers would still find the paint there.
        collision.collisionColor = collisionInfo.Floor.collisionWithTerrain.collisionColor = TerrainColor::Black;
    }
    JX_PhysicsCharacter::ApplyColorEffect(collision);
}
