#pragma once

#include "menus/buttons/hud_menu_button.h"

/// Leaves the list of languages that a first start may show.
class JX_HudButtonLanguageFirstTime : public JX_HudMenuButton {};
