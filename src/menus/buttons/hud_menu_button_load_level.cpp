/*
 * A tap closes the curtain, and OnUpdate loads the level with a change of song once it is opaque.
 */
#include "menus/buttons/hud_menu_button_load_level.h"

#include "framework/world/game_world_manager.h"

void JX_HudMenuButtonLoadLevel::Describe(engine::Schema<JX_HudMenuButtonLoadLevel>& schema) {
    schema.Extends<JX_HudButton>().Required("mLevelToLoad", &JX_HudMenuButtonLoadLevel::mLevelToLoad);
}

void JX_HudMenuButtonLoadLevel::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    // Further taps during the wait are ignored, so the curtain is not shown anew.
    if (isElementPressUpAndFingerReleased() && !curtain.IsWaiting()) curtain.Begin();
}

void JX_HudMenuButtonLoadLevel::OnUpdate() {
    if (curtain.JustEnded()) JX_GameWorldManager::Instance->LoadLevel(mLevelToLoad, /*changeSong=*/true);
}
