/*
 * Splits a tap in two: OnTap starts the wait, and OnUpdate acts when the curtain has closed.
 */
#include "menus/buttons/hud_curtain_text.h"

#include "framework/world/game_world_manager.h"

void HudCurtainText::Reset() {
    JX_HudText::Reset();
    JX_GameWorldManager::Instance->PreventFxFromPausing(soundOnPressed, Owner());
    // A wait begun before the reset must not set off its deed afterwards.
    curtain.Cancel();
}

void HudCurtainText::ApplyHudElementEffects() {
    JX_HudText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased() && !curtain.IsWaiting()) OnTap();
}

void HudCurtainText::OnUpdate() {
    if (curtain.JustEnded()) OnCurtainClosed();
}
