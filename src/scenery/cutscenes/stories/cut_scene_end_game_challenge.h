#pragma once

#include "scenery/cutscenes/cut_scene_story_telling.h"
#include "scenery/cutscenes/stories/world_map_layers.h"

/// The end of the challenge mode, told without words: the Void lifts from one world after another, and day returns.
class JX_CutSceneEndGameChallenge : public JX_CutSceneStoryTelling {
public:
    static void Describe(engine::Schema<JX_CutSceneEndGameChallenge>& schema);

    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    /// How much of the present step has passed, from 0 to 1.
    float Progress(float seconds) const { return skip ? 1 : std::min(currentElapsedTime / seconds, 1.0f); }

    WorldMapLayers map;
};
