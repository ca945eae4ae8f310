#pragma once

#include <span>

#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/extras_unviewed_minigame_events.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "services/profiles/unlocked_minigames.h"

// Each unlocks extras in the selected profile and, only if any of them is new, sets the marks that badge them.

void UnlockMinigames(std::span<const UnlockedMinigames> minigames, std::span<const ExtrasUnviewedMinigameEvents> marks);
void UnlockPictures(std::span<const UnlockedArtGallery> pictures,
                    std::span<const ExtrasUnviewedArtGalleryEvents> marks);
