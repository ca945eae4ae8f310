/*
 * Switches the mode in two stages: a completed tap raises the white loading curtain and sets a
 * flag, and later frames wait until the curtain is opaque, so that the level changes out of sight.
 */
#include "hud/debug/hud_change_level_mode.h"

#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"

void JX_HudChangeLevelMode::Reset() {
    JX_HudButton::Reset();
    if (isAddedToHudManager) hasBeenActivated = false;
}

void JX_HudChangeLevelMode::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    JX_HudLoading::Instance->Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
    JX_HudLoading::Instance->SetColor(LoadingColor::White);
    hasBeenActivated = true;
}

void JX_HudChangeLevelMode::OnLateUpdate() {
    JX_HudButton::OnLateUpdate();
    if (hasBeenActivated && JX_HudLoading::Instance->IsOpaque()) {
        // Cleared first, so that one tap switches once.
        hasBeenActivated = false;
        JX_GameWorldManager::Instance->SwitchMode();
    }
}
