#pragma once

#include <vector>

#include "enemies/custodiss/custodiss_limb.h"
#include "enemies/sleep/slumber.h"

class JX_LogicCustodiesArm;
class JX_LogicCustodiesEye;
class JX_LogicTrigger;

/// The Custodiss, a guardian that nothing kills. Its head watches the Zezo, sets the mood of its eye and arms, slams
/// down on whatever passes beneath, and is stunned by its own blow.
class JX_LogicCustodiesHead : public CustodissLimb {
public:
    static void Describe(engine::Schema<JX_LogicCustodiesHead>& schema);

    JX_LogicCustodiesHead() : CustodissLimb(-4.55f) {}

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void Strike(JX_Physics& body) const override;

    LogicState UpdateIdle();
    LogicState UpdateAlert();
    LogicState UpdateStunt();
    void EnterAlert();
    void EnterSleep(LogicState breath);

    bool SeesZezo() const;
    /// Calls the eye back, and answers whether it has arrived.
    bool CenterEye();
    void PlayStuntSound() const;

    bool isSleepingCustodies = false;
    Slumber slumber;
    float stuntTime = 2;  // seconds
    float currentStuntTime = 0;

    std::vector<Ref<JX_LogicCustodiesArm>> arms;
    Ref<JX_LogicCustodiesEye> custodiesEye;
    Ref<JX_LogicTrigger> alertTrigger;
};
