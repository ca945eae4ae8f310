/*
 * Lets the text handle the press first, then asks the menu manager for the configured state on
 * release, or for NotInitialized if none is configured.
 */
#include "menus/buttons/hud_menu_button_only_text.h"

#include "menus/menu_manager.h"

void JX_HudMenuButtonOnlyText::Describe(engine::Schema<JX_HudMenuButtonOnlyText>& schema) {
    schema.Extends<JX_HudText>().Field("gameStateWhenPressed", &JX_HudMenuButtonOnlyText::gameStateWhenPressed);
}

void JX_HudMenuButtonOnlyText::ApplyHudElementEffects() {
    JX_HudText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) JX_MenuManager::Instance->SetGameState(gameStateWhenPressed);
}
