#pragma once

#include "scenery/cutscenes/narrated_cut_scene.h"
#include "services/profiles/achievements.h"

/// The end of a world: the Void swallows its last picture, and the narrator says one line in the dark.
class JX_CutSceneStoryTellingEndWorld : public NarratedCutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneStoryTellingEndWorld>& schema);

    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void ShowText();

    std::string textId;
    std::string nextLevel;
    std::string songToPlayWhenStartingNewWorld;
    bool showOnlyText = false;
    bool UnlocksAchievement = false;
    Achievements achievementsNormalModeToUnlock = Achievements::CHAPTER_1_NORMAL;

    // Seconds.
    float elapsedTimeStep00 = 3;
    float elapsedTimeStep03 = 0;
    float elapsedTimeStep04 = 0;
    float elapsedTimeStep05 = 3;
    float elapsedTimeStep06 = 6;
    float elapsedTimeStep07 = 1;
    float elapsedTimeStep08 = 0;
    float elapsedTimeStep09 = 0;
};
