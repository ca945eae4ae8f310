/*
 * Goes back to the "Menu" scene behind the curtain, once the level is tidied up and a save asked
 * for. The data decides only whether the song changes.
 */
#include "menus/extras/hud_button_load_level_art_gallery.h"

#include "framework/world/game_world_manager.h"
#include "menus/game_state.h"

void JX_HudButtonLoadLevelArtGallery::Describe(engine::Schema<JX_HudButtonLoadLevelArtGallery>& schema) {
    schema.Extends<JX_HudButton>().Field("changeSong", &JX_HudButtonLoadLevelArtGallery::changeSong);
}

void JX_HudButtonLoadLevelArtGallery::OnTap() {
    curtain.BeginFromPause();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudButtonLoadLevelArtGallery::OnCurtainClosed() {
    TidyUpAbandonedLevel();
    JX_GameWorldManager::Instance->LoadLevel("Menu", changeSong, GameState::MainMenu);
}
