#pragma once

#include "terrain/physics/physics_trigger.h"

/// The striking zone of an arm, which reports to the arm above it.
class JX_PhysicsTriggerCustodiss : public JX_PhysicsTrigger {
protected:
    Object& Listener() const override { return *Owner().Parent(); }
};
