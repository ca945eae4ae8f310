/*
 * Turns a released tap, and later the end of the curtain's wait, into calls to two hooks that a
 * subclass fills in.
 */
#include "menus/extras/hud_curtain_button.h"

#include "framework/world/game_world_manager.h"

void HudCurtainButton::Reset() {
    JX_HudButton::Reset();
    JX_GameWorldManager::Instance->PreventFxFromPausing(soundOnPressed, Owner());
    curtain.Cancel();
}

void HudCurtainButton::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    // Further taps are ignored while the wait runs, so OnTap cannot begin it twice.
    if (isElementPressUpAndFingerReleased() && !curtain.IsWaiting()) OnTap();
}

void HudCurtainButton::OnUpdate() {
    if (curtain.JustEnded()) OnCurtainClosed();
}
