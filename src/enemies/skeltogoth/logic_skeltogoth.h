#pragma once

#include "enemies/rooted_creature.h"
#include "enemies/sleep/slumber.h"

class JX_LogicTrigger;

/// A trap of bony tentacles. It lashes out when a body enters its child "ActivateKillTrigger", kills all within the
/// trigger on its own object, and must then recover.
class JX_LogicSkeltogoth : public RootedCreature {
public:
    static void Describe(engine::Schema<JX_LogicSkeltogoth>& schema);

    JX_LogicSkeltogoth() : RootedCreature(-4.8f) {}

    void Initialize() override;
    /// Dies of anything, a box included.
    void KillIt(Dying wayToDie) override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);

    LogicState UpdateExposed();
    LogicState UpdateIdle();
    LogicState UpdateRecovery();
    void CheckBurning();
    void RumbleIfZezoIsCaught() const;

    bool isSleepingSkeltogoth = false;
    Slumber slumber;
    float recoverFromAttackTime = 3;  // seconds

    Ref<JX_Physics> killTrigger;
    Ref<JX_LogicTrigger> activateKillTrigger;
    Ref<JX_Physics> activateKillTriggerPhysics;
    float currentRecoverFromAttackTime = 0;
    bool isBurning = false;
};
