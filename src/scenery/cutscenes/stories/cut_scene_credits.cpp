/*
 * Plays the credits on top of the base story, which calls StartLine for its lines and
 * LoadLevelAfterStoryTelling at its close. The first puts up and takes down the unlock labels, the
 * second picks the level to load. What has been seen is kept in the world manager's game events,
 * so one viewing decides what a later one shows.
 */
#include "scenery/cutscenes/stories/cut_scene_credits.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "scenery/cutscenes/stagecraft.h"
#include "services/profiles/game_event.h"

using enum GameEvent;

namespace {

struct Announcement {
    GameEvent unlocked;
    GameEvent shown;
    std::string_view label;
};

constexpr Announcement kAnnouncements[] = {
    {UnlockedChallengeMode, HasShownUnlockedChallengeModeLabel, "UnlockChallengeLabel"},
    {UnlockedInternetLanguage, HasShownUnlockedInternetLanguageLabel, "UnlockInternetLabel"},
};

}  // namespace

void JX_CutSceneCredits::Describe(engine::Schema<JX_CutSceneCredits>& schema) {
    using Self = JX_CutSceneCredits;
    schema.Extends<JX_CutSceneStoryTelling>()
        .Field("backgroundRenderers", &Self::backgroundRenderers)
        .Field("moveBackgroundSpeed", &Self::moveBackgroundSpeed)
        .Field("challengeModeUnlockedLevel", &Self::challengeModeUnlockedLevel)
        .Field("internetLanguageUnlockedLevel", &Self::internetLanguageUnlockedLevel);
}

void JX_CutSceneCredits::Reset() {
    JX_CutSceneStoryTelling::Reset();
    for (const auto layer : backgroundRenderers) SetLayerSwinging(*layer, false);
    // LoadLevelAfterStoryTelling records HasSeenCredits, so a first viewing cannot be skipped and
    // later ones can.
    OfferSkip(JX_GameWorldManager::Instance->EventHappened(HasSeenCredits));
}

void JX_CutSceneCredits::OnUpdate() {
    if (IsInitialized()) ScrollLayers(backgroundRenderers, moveBackgroundSpeed);
}

void JX_CutSceneCredits::StartLine(int line) {
    JX_CutSceneStoryTelling::StartLine(line);
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    for (const auto& [unlocked, shown, label] : kAnnouncements) {
        // SetGameEventHappened records the label as shown and tells whether that was new, so it
        // must stay the last test. Run earlier, it would use up a label whose feature is still
        // locked.
        if (line == 2 && world.EventHappened(unlocked) && world.SetGameEventHappened(shown))
            JX_HudManager::Instance->AddHudElement(label);
        if (line == 3) JX_HudManager::Instance->RemoveHudElement(label);
    }
}

void JX_CutSceneCredits::LoadLevelAfterStoryTelling() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    world.SetGameEventHappened(HasSeenCredits);
    if (world.IsChallengeModeActivated()) {
        // The same kind of call sends the player to the presentation once; after that it yields
        // false and nextLevel loads.
        Load(world.SetGameEventHappened(HasDoneUnlockedInternetLanguageCutScene) ? internetLanguageUnlockedLevel
                                                                                 : nextLevel);
    } else {
        Load(world.SetGameEventHappened(HasDoneUnlockedChallengeModeCutScene) ? challengeModeUnlockedLevel : nextLevel);
    }
}
