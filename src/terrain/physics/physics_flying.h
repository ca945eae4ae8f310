#pragma once

#include "terrain/physics/physics_movable.h"

/// A movable body that feels neither gravity, slopes nor acceleration modifiers.
class JX_PhysicsFlying : public JX_PhysicsMovable {
public:
    void Move() override;
};
