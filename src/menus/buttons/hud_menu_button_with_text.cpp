/*
 * Sets the game state given in the data when the press ends, after the labelled button has done
 * its own handling; with no state given it sets NotInitialized.
 */
#include "menus/buttons/hud_menu_button_with_text.h"

#include "menus/menu_manager.h"

void JX_HudMenuButtonWithText::Describe(engine::Schema<JX_HudMenuButtonWithText>& schema) {
    schema.Extends<JX_HudButtonWithText>().Field("gameStateWhenPressed",
                                                 &JX_HudMenuButtonWithText::gameStateWhenPressed);
}

void JX_HudMenuButtonWithText::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) JX_MenuManager::Instance->SetGameState(gameStateWhenPressed);
}
