#pragma once

#include "framework/logic/logic_zezo_trigger.h"

/// A sleeper's ears: it hears the Zezo's footsteps, unless brown paint muffles them.
class JX_LogicSleepingTrigger : public JX_LogicZezoTrigger {
public:
    bool CanActivateTrigger(Ref<JX_Physics> body) const override;
};
