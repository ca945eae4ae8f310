#pragma once

#include "scenery/cutscenes/narrated_cut_scene.h"

/// A scene that is only a story: its texts follow one another in three lines, and then the next scene is loaded.
class JX_CutSceneStoryTelling : public NarratedCutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneStoryTelling>& schema);

    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

protected:
    virtual void StartLine(int line) { ShowNextText(line); }
    virtual void ShowHudLoading();
    virtual void LoadLevelAfterStoryTelling() { Load(nextLevel); }
    void Load(const std::string& level) const;

    std::string nextLevel;
    bool changeSongBeforeLoadingNextLevel = true;

private:
    std::string storyTellingTextPackId;
    // Seconds: before the first text, for each of the three lines, and after the last.
    float elapsedTimeStep00 = 1;
    float elapsedTimeStep01 = 5;
    float elapsedTimeStep02 = 5;
    float elapsedTimeStep03 = 5;
    float elapsedTimeStep04 = 5;
};
