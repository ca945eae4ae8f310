#pragma once

#include "framework/logic/logic_trigger.h"

/// A trigger that only the Zezo sets off.
class JX_LogicZezoTrigger : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_LogicZezoTrigger>& schema);

    void Initialize() override;
    bool IsActivated() const override;
    bool CanActivateTrigger(Ref<JX_Physics> body) const override;

    /// Whether the camera has arrived in the trigger's room, or follows the Void.
    bool ZezoInsideScreen() const;

protected:
    /// Also waits for the camera to arrive.
    bool activateOnlyWhenZezo = false;
};
