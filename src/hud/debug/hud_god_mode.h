#pragma once

#include "hud/elements/hud_button.h"

/// A tester's switch for god mode. It looks pressed while that is on.
class JX_HudGodMode : public JX_HudButton {
public:
    void Initialize() override;
    void ApplyHudElementEffects() override;
};
