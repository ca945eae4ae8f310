#pragma once

#include "framework/logic/logic_activable_by_triggers.h"
#include "terrain/physics/collision.h"

/// A head that starts to sink once all its triggers are active, stops at the first ground or paint, and stays there.
class JX_PistonTrap : public JX_LogicActivableByTriggers {
public:
    static void Describe(engine::Schema<JX_PistonTrap>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void ApplyObjectEffect(JX_Collision collision);
    LogicState Sink();

    bool horizontal = false;
    bool killingPiston = false;  // a touch is enough
    float zPosition = -4.9f;

    Ref<JX_Physics> phys;
    Vec3 InitPos;
    float secondsOpen = 0;     // since all its triggers were found active
    float secondsSinking = 0;  // of that time, what the head has already travelled for
};
