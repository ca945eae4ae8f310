/*
 * Adjusts the character's body at three points, asking the world manager about god mode and for
 * the ramble that goes with fire.
 */
#include "terrain/physics/physics_zezo.h"

#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"

void JX_PhysicsZezo::Describe(engine::Schema<JX_PhysicsZezo>& schema) {
    schema.Extends<JX_PhysicsCharacter>().Field("godModeJumpSpeed", &JX_PhysicsZezo::godModeJumpSpeed);
}

void JX_PhysicsZezo::Reset() {
    JX_PhysicsCharacter::Reset();
    Face(MoveDirection::Right);
}

void JX_PhysicsZezo::Jump() {
    if (!JX_GameWorldManager::Instance->IsGodModeActivated() || IsStickedNotFloor()) return JX_PhysicsCharacter::Jump();
    isJumping = true;
    SetOnAir();
    // Gravity with a negative y adds to the jump: 0.05 with -0.01 gives 0.06 times the frame time.
    SetVelocityY((godModeJumpSpeed - CalculateAccelerationGravity().y) * engine::DeltaTime());
}

void JX_PhysicsZezo::DoFireParticleEffects() {
    JX_GameWorldManager::Instance->ActivateRamble(RambleType::Fire, false, true, 0);
}
