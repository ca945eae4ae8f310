#pragma once

#include "menus/select_level/hud_button_load_level_animations.h"

/// The animated face of the challenge-mode button, which is worked like a level's.
class JX_HudButtonChallengeAnimations : public JX_HudButtonLoadLevelAnimations {};
