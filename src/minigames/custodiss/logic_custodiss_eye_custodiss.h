#pragma once

#include "enemies/custodiss/logic_custodies_eye.h"

/// The eye of the player's guardian, which has no Zezo to watch and so drifts back to its centre.
class JX_LogicCustodissEyeCustodiss : public JX_LogicCustodiesEye {
    Vec2 GetTargetPosition() const override { return Owner().Position(); }
};
