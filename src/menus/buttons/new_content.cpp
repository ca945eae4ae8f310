/*
 * Works out from the profile whether a button is blocked and whether it earns a badge, and
 * switches the badge's renderer. The result is a snapshot and does not follow later changes in the
 * profile.
 */
#include "menus/buttons/new_content.h"

#include "engine/graphics/renderer.h"
#include "services/profiles/profile_manager.h"

namespace {

// With 3 unlocked and 1 unviewed the button is open and has a badge; with 0 unlocked it is blocked
// and has none, whatever the unviewed count.
NewContent OfCollection(int unlocked, int unviewed) {
    return {.isBlocked = unlocked == 0, .isUnviewed = unlocked > 0 && unviewed > 0};
}

}  // namespace

NewContent NewContent::Of(ButtonType type) {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    if (type == ButtonType::MINIGAME) {
        return OfCollection(profiles.GetUnlockedMinigameCount(), profiles.GetUnviewedMinigameCount());
    }
    const bool hasNewLanguage = profiles.EventHappened(GameEvent::UnlockedInternetLanguage) &&
                                !profiles.EventHappened(GameEvent::TriedInternetLanguage);
    const bool hasNewSongs = profiles.GetUnlockedOldSongs() &&
                             profiles.UnviewedSettingsHappened(SettingsUnviewedElements::HasViewedOldSongs);
    // isBlocked keeps its default of false here, so the settings are never blocked.
    return {.isUnviewed = hasNewLanguage || hasNewSongs};
}

NewContent NewContent::OfArtGallery() {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    return OfCollection(profiles.GetUnlockedArtGalleryCount(), profiles.GetUnviewedArtGalleryCount());
}

Ref<Object> FindBadge(const Object& button) {
    return button.FindChild("NewContent");
}

void ShowBadge(const Object& button, bool shown) {
    if (const Ref<Object> badge = FindBadge(button)) badge->GetComponent<engine::Renderer>()->SetEnabled(shown);
}
