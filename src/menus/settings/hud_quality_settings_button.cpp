/*
 * Chooses the target state afresh at each call, before the base acts on it, so one button serves
 * menu and pause.
 */
#include "menus/settings/hud_quality_settings_button.h"

#include "menus/menu_manager.h"

void JX_HudQualitySettingsButton::ApplyHudElementEffects() {
    const bool paused = JX_MenuManager::IsPauseGameState(JX_MenuManager::Instance->GetGameState());
    gameStateWhenPressed = paused ? GameState::PauseQualityOptions : GameState::QualityOptions;
    JX_HudMenuButtonWithText::ApplyHudElementEffects();
}
