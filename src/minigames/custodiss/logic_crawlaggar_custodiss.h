#pragma once

#include "minigames/custodiss/custodiss_creature.h"

/// A friend in the smashing game. Its death ends the game, and unlike a target it can die while it lands.
class JX_LogicCrawlaggarCustodiss : public CustodissCreature {
public:
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;
};
