/*
 * Declares the exit trigger, whose progress lives in two flags: hasBeenActivated marks a departure
 * under way, and waitingToVoidEatScreen holds its curtain back. The settings and reward lists are
 * filled in through Describe, while initColor and the two flags belong to the running level.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/logic/logic_zezo_trigger.h"
#include "hud/curtain/loading_color.h"
#include "level/flow/change_level_type.h"
#include "services/profiles/achievements.h"
#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/extras_unviewed_minigame_events.h"
#include "services/profiles/game_event.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "services/profiles/unlocked_minigames.h"

/// The level's exit. It sees the Zezo out, draws the curtain, and behind it grants the rewards and asks for the next
/// scene.
class JX_LogicChangeLevel : public JX_LogicZezoTrigger {
public:
    // Points at the exit created last, since OnCreate overwrites it without a check.
    static inline Ref<JX_LogicChangeLevel> Instance;

    static void Describe(engine::Schema<JX_LogicChangeLevel>& schema);

    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;
    void Initialize() override;
    void Reset() override;
    void OnActivated() override { DoChangeLevel(); }
    /// A Zezo that has been killed cannot leave.
    bool IsActivated() const override;

    void ForceChangeLevel();
    // Stops the rewards and the load, but does not take back a curtain already asked for.
    void CancelChangeLevel() { hasBeenActivated = false; }
    // True from the call for the curtain until OnLateUpdate drops the flag, just before it grants
    // the rewards and requests the scene.
    bool IsLoadingLevel() const { return hasBeenActivated && !waitingToVoidEatScreen; }

private:
    void DoChangeLevel();
    void DoEndLevelStuff();
    void GrantRewards();
    void GrantChallengeRewards();
    void LoadNextLevel();
    void PulseLight();
    static bool IsZezoDying();

    std::string levelName;
    int levelNumber = 0;
    ChangeLevelType changeLevelType = ChangeLevelType::Fall;
    LoadingColor loadingColor = LoadingColor::Black;
    bool changeSongAfterThisLevel = false;
    bool waitVoidToEatScreenAtEndLevel = true;

    std::vector<GameEvent> gameEventstoAddWhenLevelIsCleared;
    // Skipped in challenge mode.
    std::vector<Achievements> achievementsToUnlockNormalWhenLevelIsCleared;
    std::vector<UnlockedMinigames> minigameToUnlock;
    std::vector<ExtrasUnviewedMinigameEvents> extrasUnviewedMinigameEventsToAddWhenLevelIsCleared;
    std::vector<UnlockedArtGallery> extrasUnlockedEventstoAddWhenLevelIsCleared;
    std::vector<ExtrasUnviewedArtGalleryEvents> extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared;
    // This list and the next are used in challenge mode alone, on top of the normal pictures.
    std::vector<UnlockedArtGallery> challengeExtrasUnlockedEventsToAddWhenLevelIsCleared;
    std::vector<ExtrasUnviewedArtGalleryEvents> challengeExtrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared;

    Ref<Object> changeLevelLight;
    float changeLevelLightZ = -9;
    // The lowest alpha factor is 1 - 2 * this value, so 0.5 fades the light out completely at its
    // dimmest, and more would make the factor negative.
    float lightAlphaAmount = 0.3f;
    float lightAlphaSpeed = 0.3f;  // radians per second
    float colorMultiplier = 1;

    Color initColor;
    bool hasBeenActivated = false;
    bool waitingToVoidEatScreen = false;
};
