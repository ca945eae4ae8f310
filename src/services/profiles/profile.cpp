/*
 * Blanks a slot in place: the old settings named in the assignment are read before it takes
 * effect, and fields it leaves out, such as progress and unlocks, return to their defaults.
 */
#include "services/profiles/profile.h"

#include "framework/camera/game_camera.h"

void JX_Profile::Reset(TerrainColor defaultBrush, bool hasSeenInternetLanguage) {
    *this = {
        .name = "",
        .selectedLanguage = selectedLanguage,
        .hudMode = hudMode,
        .fxVolume = fxVolume,
        .songVolume = songVolume,
        .voiceVolume = voiceVolume,
        .lWidth = static_cast<float>(JX_GameCamera::GetScreenWidth()),
        .lHeight = static_cast<float>(JX_GameCamera::GetScreenHeight()),
        .selectedBrushManagerColor = defaultBrush,
    };
    // Comes after the assignment, which empties happenedEvents.
    if (hasSeenInternetLanguage) happenedEvents.Add(GameEvent::TriedInternetLanguage);
}
