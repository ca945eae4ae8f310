#pragma once

#include "terrain/physics/physics_character.h"

/// A character to which paint underfoot is plain ground. Paint on walls and roofs still acts on it.
class JX_PhysicsKlimeth : public JX_PhysicsCharacter {
private:
    void ApplyColorEffect(JX_Collision collision) override;
};
