/*
 * Plays a sound when the control is pressed, and switches the game to the pause menu when the
 * finger is lifted.
 */
#include "hud/controls/hud_pause.h"

#include "framework/world/game_world_manager.h"
#include "menus/menu_manager.h"

void JX_HudPause::Describe(engine::Schema<JX_HudPause>& schema) {
    schema.Extends<HudControl>().Field("soundOnPressed", &JX_HudPause::soundOnPressed);
}

void JX_HudPause::Reset() {
    HudControl::Reset();
    // The release that follows the click pauses the game, so the sound is exempted from pausing
    // beforehand.
    JX_GameWorldManager::Instance->PreventFxFromPausing(soundOnPressed, Owner());
}

void JX_HudPause::ApplyHudElementEffects() {
    HudControl::ApplyHudElementEffects();
    if (isElementPressDown()) JX_GameWorldManager::Instance->PlayFx(soundOnPressed, Owner(), /*ignorePosition=*/true);
    if (isElementPressUpAndFingerReleased()) JX_MenuManager::Instance->SetGameState(GameState::PauseMainMenu);
}
