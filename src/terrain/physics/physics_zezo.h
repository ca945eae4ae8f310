#pragma once

#include "terrain/physics/physics_character.h"

/// The player's body. It starts facing right, and in god mode it jumps in mid-air.
class JX_PhysicsZezo : public JX_PhysicsCharacter {
public:
    static void Describe(engine::Schema<JX_PhysicsZezo>& schema);

    void Reset() override;
    void Jump() override;

private:
    void DoFireParticleEffects() override;

    float godModeJumpSpeed = 0.05f;  // multiplied by the frame time
};
