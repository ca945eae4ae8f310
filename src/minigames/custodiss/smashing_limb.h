#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Physics;
class JX_PhysicsTrigger;

/// An arm or the head of the guardian that the player works. Asked to attack, it slams the floor and smashes whatever
/// stands in its zone at that moment.
class SmashingLimb : public JX_Logic {
public:
    static void Describe(engine::Schema<SmashingLimb>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// A request made during an attack is lost.
    void Attack() { isAttacking = true; }

protected:
    /// The limb strikes on the slam frame of "AttackStart", and on the frames either side of it.
    SmashingLimb(int slamFrame, float depth) : killObjectFrame(slamFrame), zPosition(depth) {}

    /// Runs in each step from the request until it answers true.
    virtual bool GetReady() { return true; }
    virtual bool IsLookingRight() const { return true; }
    void Thump(float rumbleSeconds) const;

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Ref<JX_PhysicsTrigger> attackTrigger;
    int killObjectFrame;
    float zPosition;
    bool isAttacking = false;
};
