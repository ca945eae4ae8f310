#pragma once

#include "menus/buttons/hud_menu_button.h"

/// The way back from a settings screen.
class JX_HudMenuSettingsBackToMainMenu : public JX_HudMenuButton {};
