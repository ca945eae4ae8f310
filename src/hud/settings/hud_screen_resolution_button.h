#pragma once

#include "hud/elements/hud_button.h"

/// An arrow that steps through the screen's resolutions.
class JX_HudScreenResolutionButton : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudScreenResolutionButton>& schema);

    void ApplyHudElementEffects() override;

private:
    void SetPreResolution();
    void SetNextResolution();

    bool Left = false;
};
