/*
 * Sets up the shared limb with an arm's slam frame and depth, and adds a rumble at the end of the
 * strike. Which side the arm is on comes from the scene data through isRightArm.
 */
#pragma once

#include "minigames/custodiss/smashing_limb.h"

/// An arm of the guardian. Its striking zone is a child.
class JX_LogicCustodissArmCustodiss : public SmashingLimb {
public:
    static void Describe(engine::Schema<JX_LogicCustodissArmCustodiss>& schema) {
        schema.Extends<SmashingLimb>().Field("isRightArm", &JX_LogicCustodissArmCustodiss::isRightArm);
    }

    JX_LogicCustodissArmCustodiss() : SmashingLimb(kSlamFrame, kDepth) {}

    void ChangeState(LogicState state) override {
        // The arm thumps on entering AttackEnd, whereas the head does so on AttackStart.
        if (state == LogicState::AttackEnd) Thump(kRumbleSeconds);
        SmashingLimb::ChangeState(state);
    }

private:
    static constexpr int kSlamFrame = 15;
    static constexpr float kDepth = -4.6f;
    static constexpr float kRumbleSeconds = 2.5f;

    bool IsLookingRight() const override { return isRightArm; }

    bool isRightArm = false;
};
