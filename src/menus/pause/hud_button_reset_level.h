#pragma once

#include "menus/buttons/hud_curtain_text.h"

/// Ends the pause at the last checkpoint.
class JX_HudButtonResetLevel : public HudCurtainText {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
