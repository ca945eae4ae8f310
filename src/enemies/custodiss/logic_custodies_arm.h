#pragma once

#include "enemies/custodiss/custodiss_limb.h"

/// An arm of the Custodiss. It follows the head's mood, but swats on its own, and then lies spent for a while.
class JX_LogicCustodiesArm : public CustodissLimb {
public:
    static void Describe(engine::Schema<JX_LogicCustodiesArm>& schema);

    JX_LogicCustodiesArm() : CustodissLimb(-4.6f) {}

    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void SetSleep(bool sleep, bool sleepInhale);
    void SetAlert(bool alert) { isAlert = alert; }
    void SetStunt(bool stunt) { isStunt = stunt; }

private:
    void Strike(JX_Physics& body) const override;

    LogicState FollowHead() const;
    LogicState Breath() const { return isSleepInhale ? LogicState::SleepInhale : LogicState::SleepExhale; }
    LogicState UpdateSwat();

    bool isRightArm = false;
    float recuperationTime = 5;  // seconds
    // Frames of the swat. It crushes what is on the ground after the first, and hits what is in the air between the
    // others.
    int killObjectFrame = 8;
    int killFrameOnAirMin = 5;
    int killFrameOnAirMax = 14;

    bool isAlert = false;
    bool isStunt = false;
    bool isSleep = false;
    bool isSleepInhale = true;
    bool playedSound = false;
    float currentRecuperationTime = 0;
};
