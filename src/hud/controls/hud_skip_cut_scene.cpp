/*
 * Skips the current cut-scene on release, and does nothing when there is none.
 */
#include "hud/controls/hud_skip_cut_scene.h"

#include "scenery/cutscenes/cut_scene.h"

void JX_HudSkipCutScene::ApplyHudElementEffects() {
    JX_HudText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased() && JX_CutScene::Instance) JX_CutScene::Instance->Skip();
}
