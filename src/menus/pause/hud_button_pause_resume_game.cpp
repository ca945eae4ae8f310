/*
 * A completed tap hands the menu back the state it had before the pause.
 */
#include "menus/pause/hud_button_pause_resume_game.h"

#include "menus/menu_manager.h"

void JX_HudButtonPauseResumeGame::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) JX_MenuManager::Instance->SetGameStateBeforePause();
}
