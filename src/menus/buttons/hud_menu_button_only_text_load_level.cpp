/*
 * Leaves a scene that may be paused: the tap closes the curtain and fades the song, and the
 * tidying and the load follow behind it.
 */
#include "menus/buttons/hud_menu_button_only_text_load_level.h"

#include "framework/world/game_world_manager.h"

void JX_HudMenuButtonOnlyTextLoadLevel::Describe(engine::Schema<JX_HudMenuButtonOnlyTextLoadLevel>& schema) {
    schema.Extends<JX_HudText>()
        .Required("LevelToLoad", &JX_HudMenuButtonOnlyTextLoadLevel::LevelToLoad)
        .Field("mStateToLoad", &JX_HudMenuButtonOnlyTextLoadLevel::mStateToLoad);
}

void JX_HudMenuButtonOnlyTextLoadLevel::OnTap() {
    // Without a wait, OnCurtainClosed is not called either, so a tap in the target scene does
    // nothing.
    if (engine::SceneName() == LevelToLoad) return;
    curtain.BeginFromPause();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudMenuButtonOnlyTextLoadLevel::OnCurtainClosed() {
    TidyUpAbandonedLevel();
    JX_GameWorldManager::Instance->LoadLevel(LevelToLoad, /*changeSong=*/false, mStateToLoad);
}
