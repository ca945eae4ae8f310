/*
 * Keeps the rewards as data on each trigger, and the request for them as a single flag.
 */
#pragma once

#include <vector>

#include "framework/logic/logic_zezo_trigger.h"
#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/unlocked_art_gallery.h"

/// A hidden spot that rewards the Zezo with pictures for the gallery and an achievement.
class JX_LogicUnlockEasterEgg : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicUnlockEasterEgg>& schema);

    void Initialize() override;
    void Reset() override;
    void OnActivated() override { DoUnlock(); }
    void OnLateUpdate() override;

    void DoUnlock() { hasBeenActivated = true; }

private:
    // Handed to UnlockPictures in the late update after activation; nothing in this class waits
    // for the level to be cleared.
    std::vector<UnlockedArtGallery> extrasUnlockedEventstoAddWhenLevelIsCleared;
    std::vector<ExtrasUnviewedArtGalleryEvents> extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared;
    bool hasBeenActivated = false;
};
