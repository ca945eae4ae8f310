#pragma once

#include "hud/elements/hud_button.h"

/// A tester's button that loads the level again as its challenge, or as the normal one.
class JX_HudChangeLevelMode : public JX_HudButton {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnLateUpdate() override;

private:
    bool hasBeenActivated = false;
};
