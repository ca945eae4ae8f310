/*
 * Forces the level change on a completed tap, provided a level-change instance exists at that
 * moment.
 */
#include "hud/debug/hud_debug_panel.h"

#include "level/flow/logic_change_level.h"

void JX_HudDebugPanel::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased() && JX_LogicChangeLevel::Instance) {
        JX_LogicChangeLevel::Instance->ForceChangeLevel();
    }
}
