/*
 * A trigger that notes the runner's entry in a flag and lets its state follow.
 */
#pragma once

#include "framework/logic/logic_trigger.h"

class JX_GraphicsSprite;

/// A pearl that pays the runner once.
class JX_LogicCoinCrawlaggar : public JX_LogicTrigger {
public:
    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;

private:
    Ref<JX_GraphicsSprite> sprite;
    // Bars a second payment even before the state has become Crash.
    bool mCrash = false;
};
