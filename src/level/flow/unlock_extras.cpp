/*
 * Unlocks a batch of extras through one shared template, which is handed the world manager's two
 * setters as member pointers. JX_GameWorldManager::Instance must exist by then.
 */
#include "level/flow/unlock_extras.h"

#include "framework/world/game_world_manager.h"

namespace {

template <class Extra, class Mark>
void Unlock(std::span<const Extra> extras, bool (JX_GameWorldManager::*unlock)(Extra), std::span<const Mark> marks,
            bool (JX_GameWorldManager::*setMark)(Mark)) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    bool anyIsNew = false;
    // The |= does not short-circuit, so every extra is unlocked even after one has proved new.
    for (const Extra extra : extras) anyIsNew |= (world.*unlock)(extra);
    // Extras that were all unlocked before leave the marks untouched.
    if (!anyIsNew) return;
    for (const Mark mark : marks) (world.*setMark)(mark);
}

}  // namespace

void UnlockMinigames(std::span<const UnlockedMinigames> minigames,
                     std::span<const ExtrasUnviewedMinigameEvents> marks) {
    Unlock(minigames, &JX_GameWorldManager::SetUnlockedMinigameHappened, marks,
           &JX_GameWorldManager::SetUnviewedMinigame);
}

void UnlockPictures(std::span<const UnlockedArtGallery> pictures,
                    std::span<const ExtrasUnviewedArtGalleryEvents> marks) {
    Unlock(pictures, &JX_GameWorldManager::SetUnlockedArtGalleryHappened, marks,
           &JX_GameWorldManager::SetUnviewedArtGallery);
}
