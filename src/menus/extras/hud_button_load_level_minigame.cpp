/*
 * Shows a minigame as locked, open or new and starts it behind the curtain. Reset reads the
 * unlock, the novelty and the trophy from the world and the profile, so the look is renewed there.
 * Touching or selecting the ticket previews its picture and score in two shared elements, and a
 * tap clears the novelty before the level loads.
 */
#include "menus/extras/hud_button_load_level_minigame.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "menus/buttons/new_content.h"
#include "menus/extras/hud_button_arcade_extras.h"
#include "minigames/shared/hud_puntuation_extras.h"
#include "services/profiles/profile_manager.h"

void JX_HudButtonLoadLevelMinigame::Describe(engine::Schema<JX_HudButtonLoadLevelMinigame>& schema) {
    using Self = JX_HudButtonLoadLevelMinigame;
    schema.Extends<JX_HudButton>()
        .Required("LevelToLoad", &Self::LevelToLoad)
        .Required("ArcadeName", &Self::ArcadeName)
        .Field("MinigameEventToUnlock", &Self::MinigameEventToUnlock)
        .Field("UnviewedMinigameEventToClear", &Self::UnviewedMinigameEventToClear)
        .Field("LockedMesh", &Self::LockedMesh)
        .Field("TrophyBronce", &Self::TrophyBronce)
        .Field("TrophyPlata", &Self::TrophyPlata)
        .Field("TrophyOro", &Self::TrophyOro)
        .Required("mTrophy", &Self::mTrophy);
}

void JX_HudButtonLoadLevelMinigame::Reset() {
    // Even the base reset is skipped while the ticket is away, or the badge and trophy hidden on
    // removal could come back.
    if (!isAddedToHudManager) return;
    WithCurtain::Reset();
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    const bool isOpen = world.UnlockedMinigameHappened(MinigameEventToUnlock);
    isTouchable = isOpen;
    ChangeMesh(isOpen ? normalMesh : LockedMesh);
    ShowBadge(Owner(), isOpen && world.UnviewedMinigameHappened(UnviewedMinigameEventToClear));
    if (isOpen) PutTrophy();
}

void JX_HudButtonLoadLevelMinigame::OnRemovedFromHudManager() {
    WithCurtain::OnRemovedFromHudManager();
    mTrophy->SetEnabled(false);
    ShowBadge(Owner(), false);
}

void JX_HudButtonLoadLevelMinigame::SetTouched(bool touched) {
    // Previews when a touch begins, and again when it ends on a ticket that is still selected. It
    // compares with the old isTouched, so it comes before the base call.
    if (touched != isTouched && (touched || isSelected)) Preview();
    WithCurtain::SetTouched(touched);
}

void JX_HudButtonLoadLevelMinigame::SetSelected(bool selected) {
    // A ticket under the finger was previewed when the touch began, so selecting it then does not
    // repeat that.
    if (selected && !isSelected && !isTouched) Preview();
    WithCurtain::SetSelected(selected);
}

void JX_HudButtonLoadLevelMinigame::OnTap() {
    // Cleared at the tap, so the save in OnCurtainClosed comes after it.
    JX_GameWorldManager::Instance->RemoveUnviewedMinigameHappened(UnviewedMinigameEventToClear);
    curtain.Begin();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudButtonLoadLevelMinigame::OnCurtainClosed() {
    JX_GameWorldManager::Instance->LoadLevel(LevelToLoad, /*changeSong=*/true);
    JX_ProfileManager::Instance->CheckColorEventsClearedLevelsAndGetColors();
    JX_ProfileManager::Instance->SaveGame();
}

void JX_HudButtonLoadLevelMinigame::PutTrophy() {
    const std::string metal = JX_ProfileManager::Instance->GetMinigameTrophy(ArcadeName);
    // Another word, such as an empty one for no trophy, gives no mesh. So does a metal whose
    // optional mesh is left out of the data, and the trophy is then hidden.
    const HudMesh trophy = metal == "oro"      ? TrophyOro
                           : metal == "plata"  ? TrophyPlata
                           : metal == "bronce" ? TrophyBronce
                                               : nullptr;
    mTrophy->SetMesh(trophy);
    mTrophy->SetEnabled(trophy != nullptr);
}

void JX_HudButtonLoadLevelMinigame::Preview() const {
    JX_HudButtonArcadeExtras::Instance->SetArcadeGame(ArcadeName);
    JX_HudPuntuationExtras::Instance->SetMinigame(ArcadeName);
}
