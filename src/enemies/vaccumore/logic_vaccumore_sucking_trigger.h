#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/direction.h"

class JX_Physics;
class JX_PhysicsTrigger;

/// The wind before a Vaccumore's mouth. A body takes on its pull once on entering, and sheds it on leaving.
class JX_LogicVaccumoreSuckingTrigger : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVaccumoreSuckingTrigger>& schema);

    void Initialize() override;

    /// Switching off releases every body inside. Switching on only affects those that enter afterwards.
    void SetSuckingActive(bool active);
    bool IsSuckingActive() const { return isSuckingActive; }
    void SetVelocityModifier(Vec3 pull) { velocityModifier = pull; }
    void SetDisableGravityInside(bool disabled) { disableGravityInside = disabled; }
    /// Fits the wind's picture to the zone, and `margin` longer.
    void SetWindDimensions(Direction direction, float margin);

private:
    void PhysicsTriggerEnter(Ref<JX_Physics> body);
    void PhysicsTriggerStay(Ref<JX_Physics> body);
    void Release(Ref<JX_Physics> body);

    float windTilingFactor = 175;  // units per repetition of the picture

    Ref<JX_PhysicsTrigger> physicsTrigger;
    Vec3 velocityModifier{};
    bool isSuckingActive = false;
    bool disableGravityInside = false;
};
