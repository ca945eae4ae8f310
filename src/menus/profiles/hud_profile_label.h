#pragma once

#include "hud/elements/hud_text.h"

/// Shows the selected profile's name.
class JX_HudProfileLabel : public JX_HudText {
public:
    void UpdateText() override;
};
