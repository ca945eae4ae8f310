#pragma once

#include <string>

#include "hud/hud_mode.h"
#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/extras_unviewed_minigame_events.h"
#include "services/profiles/game_event.h"
#include "services/profiles/mark_list.h"
#include "services/profiles/settings_unviewed_elements.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "services/profiles/unlocked_minigames.h"
#include "services/text/language.h"
#include "terrain/terrain_color.h"

/// What one slot knows of its player: settings, progress and best scores.
struct JX_Profile {
    static constexpr const char* kEmptyName = "EMPTY";
    static constexpr const char* kNoTrophy = "A";
    /// Past any screen that a player could choose.
    static constexpr float kMaxScreenPixels = 65536;
    /// Where the story starts, and starts again once it is finished.
    static constexpr int kFirstLevelNumber = 101;

    /// Makes the slot blank. The language, the control scheme and the volumes carry over to its next player.
    void Reset(TerrainColor defaultBrush, bool hasSeenInternetLanguage);

    bool IsUsable() const { return !isEmpty && !isCorrupted; }
    bool operator==(const JX_Profile&) const = default;

    std::string name = kEmptyName;
    bool isEmpty = true;
    bool isCorrupted = false;

    bool newSongs = true;
    Language selectedLanguage = Language::English;
    HudMode hudMode = HudMode::TwoFingers;
    float fxVolume = 0;
    float songVolume = 0;
    float voiceVolume = 0;
    float mouseSensibility = 0.5f;
    float lWidth = 0;  // pixels
    float lHeight = 0;
    bool lFullscreen = true;

    int level = 0;  // the highest reached: world × 100 + index
    int lastLevelPlayed = 0;
    bool challengeModeActivated = false;
    float timePlayed = 0;  // seconds
    TerrainColor selectedBrushManagerColor = TerrainColor::White;

    MarkList<GameEvent> happenedEvents;
    MarkList<int> clearedLevelsInChallengeMode;
    MarkList<UnlockedMinigames> mUnlockedMinigames;
    MarkList<UnlockedArtGallery> mUnlockedArtGallery;
    MarkList<ExtrasUnviewedMinigameEvents> mExtrasUnviewedMinigame;
    MarkList<ExtrasUnviewedArtGalleryEvents> mExtrasUnviewedArtGallery;
    MarkList<SettingsUnviewedElements> mSettingsUnviewedElements;

    int CrawlaggarPoints = 0;
    std::string CrawlaggarTrophy = kNoTrophy;
    int VaccumorePoints = 0;
    std::string VaccumoreTrophy = kNoTrophy;
    int ShyphonithPoints = 0;
    std::string ShyphonithTrophy = kNoTrophy;
    int KlimethPoints = 0;
    std::string KlimethTrophy = kNoTrophy;
    int CustodissPoints = 0;
    std::string CustodissTrophy = kNoTrophy;
};
