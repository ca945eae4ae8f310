#pragma once

#include "hud/elements/hud_element.h"
#include "hud/focus/hud_light_spark_element.h"
#include "hud/pulse.h"

/// Marks a point with a flickering light and a spark on top of it.
class JX_HudFocusPointLightSpark : public JX_HudElement {
public:
    static inline Ref<JX_HudFocusPointLightSpark> Instance;

    static void Describe(engine::Schema<JX_HudFocusPointLightSpark>& schema);

    void OnCreate() override { Instance = this; }
    void OnInitializeLevel() override { ForceHide(); }
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;
    void OnLateUpdate() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override;
    void ForceShow();

    /// The position is in fractions of the HUD.
    void SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner,
                       const JX_HudLightSparkElementParameters& sparkParameters,
                       const JX_HudLightSparkElementParameters& lightParameters);
    void SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner,
                       const JX_HudLightSparkElementParameters& parameters);
    void UpdateFocusPosition(Vec2 relativePosition);

    bool supressAlpha = false;      // the light fades away
    bool finishedCutscene = false;  // the light breathes slowly

private:
    void UpdateAlpha();

    Ref<JX_HudLightSparkElement> hudLight;
    Ref<JX_HudLightSparkElement> spark;
    Pulse alpha{.value = 1, .rising = false};
};
