#pragma once

#include "hud/elements/hud_text.h"
#include "menus/buttons/with_curtain.h"

/// The main menu's way into the game: by the name entry, the choice of controls or the world map, as far as the
/// selected profile has come.
class JX_HudButtonPlayGame : public WithCurtain<JX_HudText> {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
