#pragma once

#include "hud/elements/hud_button_with_text.h"

/// Holds the resolution that the arrows have chosen, shows it on "DisplayLabel" and applies it when tapped.
class JX_HudScreenResolutionApply : public JX_HudButtonWithText {
public:
    static inline Ref<JX_HudScreenResolutionApply> Instance;

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void ApplyHudElementEffects() override;

    int GetCurrentIndexResolution() const { return mIndexResolution; }
    /// Wraps around at both ends of the list.
    void SetCurrentIndexResolution(int index);

private:
    void UpdateResolutionLabel();

    int mIndexResolution = 0;
};
