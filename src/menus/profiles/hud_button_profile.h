#pragma once

#include "hud/elements/hud_button_with_text.h"

/// One profile slot, with its name and its progress.
class JX_HudButtonProfile : public JX_HudButtonWithText {
public:
    int profileSlotNumber = 0;
};
