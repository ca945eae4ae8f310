#pragma once

#include "terrain/physics/physics_character.h"

/// The endless runner's body, whose jump is not stopped by bodies above it.
class JX_PhysicsCharacterCrawlaggarMinigame : public JX_PhysicsCharacter {
private:
    void ApplyObjectEffectRoof(JX_Physics& /*other*/) override {}
};
