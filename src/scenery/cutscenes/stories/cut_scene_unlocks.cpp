/*
 * Starts an unlock story as part of its own reset, with the Zezo dismissed and a black loading
 * screen. The challenge variant also shows its map blotted, wakes the void particles on the
 * LateReset message, and ends by loading the level selection.
 */
#include "scenery/cutscenes/stories/cut_scene_unlocks.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "menus/game_state.h"
#include "scenery/cutscenes/stories/challenge_world_with_void.h"

void UnlockCutScene::Reset() {
    JX_CutSceneStoryTelling::Reset();
    DismissZezo();
    StartCutScene();
}

void UnlockCutScene::ShowHudLoading() {
    JX_HudLoading::Instance->SetColor(LoadingColor::Black);
    JX_HudLoading::Instance->Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
}

void JX_CutSceneUnlockChallengeMode::Describe(engine::Schema<JX_CutSceneUnlockChallengeMode>& schema) {
    using Self = JX_CutSceneUnlockChallengeMode;
    schema.Extends<JX_CutSceneStoryTelling>().Required("map", &Self::map).On(msg::LateReset, &Self::LateReset);
}

void JX_CutSceneUnlockChallengeMode::Reset() {
    UnlockCutScene::Reset();
    // The map's layers hide themselves on PreReset, so they have to be shown again with each
    // reset.
    map.ShowBlotted();
}

void JX_CutSceneUnlockChallengeMode::LateReset() {
    for (const auto world : engine::FindComponents<JX_ChallengeWorldWithVoid>())
        world->ActivateAllParticles("BlackIdle");
}

void JX_CutSceneUnlockChallengeMode::LoadLevelAfterStoryTelling() {
    // Replaces what the story would load next, so this scene ends in the menu's first world.
    JX_GameWorldManager::Instance->LoadLevel("SelectLevel", true, GameState::SelectLevelMenuWorld01);
}
