/*
 * Declares a trigger whose two update hooks steer one strength value between 0 and the strength
 * found in the material.
 */
#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic_zezo_trigger.h"

/// Makes the air shimmer while the Zezo is inside.
class JX_HeatDistorsionController : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_HeatDistorsionController>& schema);

    void Initialize() override;
    void Reset() override;
    void OnUpdateActivated() override { FadeTo(initStrength); }
    void OnUpdateDisactivated() override { FadeTo(0); }

private:
    void FadeTo(float strength);
    void SetStrength(float strength);

    float appearSpeed = 1;  // strength per second

    engine::MaterialPtr heat;
    // Read from the material by Initialize, it is the upper end of the fade.
    float initStrength = 0;
    float currentStrength = 0;
};
