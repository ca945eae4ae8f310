#pragma once

#include "hud/hud_manager.h"

/// Where a point of the world is on the screen, as the focus aids want it: in fractions, from the bottom left.
inline Vec2 ScreenFractionOf(Vec2 point) {
    const JX_HudManager& hud = *JX_HudManager::Instance;
    return hud.WorldToHud(point) / hud.hudSize;
}
