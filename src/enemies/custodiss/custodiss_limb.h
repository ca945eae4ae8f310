#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Physics;
class JX_PhysicsTrigger;

/// A part of the Custodiss that strikes whatever enters the trigger on its object. Each of its states has a clip of
/// the same name.
class CustodissLimb : public JX_Logic {
public:
    static void Describe(engine::Schema<CustodissLimb>& schema);

    void Initialize() override;
    void Reset() override;

    /// Whether the Zezo is in the limb's room. Always true while the camera follows the Void.
    bool ZezoInsideScreen() const;

protected:
    explicit CustodissLimb(float depth) : zPosition(depth) {}

    /// Called for each body within reach, in every frame of `AttackStart`.
    virtual void Strike(JX_Physics& body) const = 0;
    void SetArmed(bool armed);
    /// The sound and the rumble of a blow.
    void Thud(float rumbleSeconds) const;
    LogicState WhenClipEnds(LogicState next) const;

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    bool isAttacking = false;

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);

    Ref<JX_PhysicsTrigger> attackTrigger;
    float zPosition;
};
