#pragma once

#include "hud/elements/hud_button_with_text.h"

/// The label that announces a newly opened mode, with its object's sound.
class JX_HudUnlockMode : public JX_HudButtonWithText {
public:
    void Show() override;
};
