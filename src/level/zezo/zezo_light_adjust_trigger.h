#pragma once

#include "framework/logic/logic_zezo_trigger.h"

/// Lifts a dark level's darkness, or brings it back, while the Zezo is inside.
class JX_ZezoLightAdjustTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_ZezoLightAdjustTrigger>& schema);

    void OnUpdateActivated() override;

private:
    bool hideLight = true;
};
