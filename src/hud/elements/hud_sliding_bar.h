#pragma once

#include "hud/elements/hud_button.h"

namespace engine {
class MeshRenderer;
}

/// A horizontal bar along which a finger sets a value from 0 to 1. Its knob is the child "HudSlidingBarValue".
class JX_HudSlidingBar : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudSlidingBar>& schema);

    void Initialize() override;
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;
    void ApplyHudElementEffects() override;
    void ForceSelectedClickMesh(bool force) override { mForceSelectedMesh = force; }
    void DoLeftIntroAction() override { SetSlidingBarValue(currentSlidingBarValue - margin / 2); }
    void DoRightIntroAction() override { SetSlidingBarValue(currentSlidingBarValue + margin / 2); }

    void SetSlidingBarValue(float value);
    float GetSliderValue() const { return currentSlidingBarValue; }

protected:
    virtual void OnUpdateSlidingBarValue(float /*value*/) {}

    float currentSlidingBarValue = 0;

private:
    float PositionToValue(float position) const { return (position - margin) / (1 - 2 * margin); }
    float ValueToPosition(float value) const { return margin + value * (1 - 2 * margin); }
    void UpdateKnob();

    Ref<engine::MeshRenderer> slidingBarValue;
    HudMesh SelectedBall;  // the knob's looks; without them it keeps its own
    HudMesh NotSelectedBall;
    float margin = 0.2f;  // the share of the bar, at each end, that the knob stays out of
    bool mForceSelectedMesh = false;
};
