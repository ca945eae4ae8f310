#pragma once

#include "menus/buttons/hud_menu_button.h"

/// A button of a minigame's pause or finish screen that leads to another game state.
class JX_HudMenuMinigameButton : public JX_HudMenuButton {};
