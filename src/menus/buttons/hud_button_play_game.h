#pragma once

#include "menus/buttons/hud_curtain_text.h"

/// The main menu's way into the game: by the name entry, the choice of controls or the world map, as far as the
/// selected profile has come.
class JX_HudButtonPlayGame : public HudCurtainText {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
