#pragma once

#include "menus/buttons/hud_menu_button_with_text.h"

/// Opens the quality options, of the menu or of the pause.
class JX_HudQualitySettingsButton : public JX_HudMenuButtonWithText {
public:
    void ApplyHudElementEffects() override;
};
