#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/collision.h"

class JX_GraphicsSprite;
class JX_PhysicsMovable;

/// A cannon's shot. It kills any body that it touches, bounces on green, and breaks on all else.
class JX_Coconut : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Coconut>& schema);

    void Initialize() override;
    void Reset() override;
    void KillIt(Dying wayToDie) override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// The coconut leaves at its next step.
    void ActivateCoconut(Vec3 velocity);
    void Disable() { ChangeState(LogicState::Disactivated); }
    void SetBurning(bool burning);
    bool IsInStore() const {
        return currentState == LogicState::Disactivated && newState == currentState && !activateCoconut;
    }
    Ref<JX_PhysicsMovable> GetPhysics() const { return physicsComponent; }
    int GetNumBounces() const;

private:
    void ApplyObjectEffect(JX_Collision collision);
    LogicState Fly();
    bool HasHitHardGround() const;
    void StopBody();

    float zPosition = -7.05f;

    Ref<JX_PhysicsMovable> physicsComponent;
    Ref<JX_GraphicsSprite> sprite;
    Vec3 launchVelocity;
    bool activateCoconut = false;
    bool destroyCoconut = false;
    bool isBurning = false;
};
