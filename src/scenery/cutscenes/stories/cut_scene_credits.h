#pragma once

#include "scenery/cutscenes/cut_scene_story_telling.h"

namespace engine {
class MeshRenderer;
}

/// The credits, which may be skipped once they have been seen. They announce what finishing the game has unlocked, and
/// lead once to its presentation.
class JX_CutSceneCredits : public JX_CutSceneStoryTelling {
public:
    static void Describe(engine::Schema<JX_CutSceneCredits>& schema);

    void Reset() override;
    void OnUpdate() override;

private:
    void StartLine(int line) override;
    void LoadLevelAfterStoryTelling() override;

    std::vector<Ref<engine::MeshRenderer>> backgroundRenderers;
    float moveBackgroundSpeed = 1;  // textures a second
    std::string challengeModeUnlockedLevel;
    std::string internetLanguageUnlockedLevel;
};
