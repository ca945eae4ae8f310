#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/direction.h"

class JX_Physics;
class JX_PhysicsTrigger;

/// The draught before a mouth in the sorting game. It floats what is in it to its middle line, and along that.
class JX_LogicPlayerSuckingVaccumore : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicPlayerSuckingVaccumore>& schema);

    void OnCreate() override;

    void SetSuckingActive(bool active);
    bool IsSuckingActive() const { return isSuckingActive; }
    void SetVelocityModifier(Vec3 velocity) { velocityModifier = velocity; }
    /// Stretches the picture over the trigger.
    void SetWindDimensions(Direction direction, float margin);
    JX_PhysicsTrigger& Trigger() const { return *physicsTrigger; }

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);
    void PhysicsTriggerExit(Ref<JX_Physics> body);

    Ref<JX_PhysicsTrigger> physicsTrigger;
    Vec3 velocityModifier;
    float windTilingFactor = 175;  // units to a repeat of the picture
    bool isSuckingActive = false;
};
