#pragma once

#include "minigames/custodiss/smashing_limb.h"

class JX_LogicCustodissEyeCustodiss;

/// The head of the guardian. It waits for its eye to look straight ahead before it slams.
class JX_LogicCustodissHeadCustodiss : public SmashingLimb {
public:
    static void Describe(engine::Schema<JX_LogicCustodissHeadCustodiss>& schema);

    JX_LogicCustodissHeadCustodiss();

    void ChangeState(LogicState state) override;

private:
    bool GetReady() override;

    Ref<JX_LogicCustodissEyeCustodiss> custodiesEye;
};
