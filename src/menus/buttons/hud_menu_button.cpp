/*
 * Passes the state chosen in the data to the menu manager when the press ends; if the data names
 * none, that is NotInitialized.
 */
#include "menus/buttons/hud_menu_button.h"

#include "menus/menu_manager.h"

void JX_HudMenuButton::Describe(engine::Schema<JX_HudMenuButton>& schema) {
    schema.Extends<JX_HudButton>().Field("gameStateWhenPressed", &JX_HudMenuButton::gameStateWhenPressed);
}

void JX_HudMenuButton::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) JX_MenuManager::Instance->SetGameState(gameStateWhenPressed);
}
