#pragma once

#include "scenery/cutscenes/cut_scene_story_telling.h"
#include "scenery/cutscenes/stories/world_map_layers.h"

/// Presents something that finishing the game has unlocked: a story without the Zezo, which ends in the dark.
class UnlockCutScene : public JX_CutSceneStoryTelling {
public:
    void Reset() override;

private:
    void ShowHudLoading() override;
};

/// Presents the extra language.
class JX_CutSceneUnlockInternetLanguage : public UnlockCutScene {};

/// Presents the challenge mode over a map whose worlds are all blotted, and opens the level selection.
class JX_CutSceneUnlockChallengeMode : public UnlockCutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneUnlockChallengeMode>& schema);

    void Reset() override;

private:
    void LateReset();
    void LoadLevelAfterStoryTelling() override;

    WorldMapLayers map;
};
