#pragma once

#include "scenery/cutscenes/narrated_cut_scene.h"

namespace engine {
class MeshRenderer;
}
class JX_CutSceneTutorialParticles;
class JX_StoryTellingCloudSpawner;

/// The story of an ink. The Zezo hangs in the air while the sky streams past it and the narrator remembers; then it
/// is let fall, and the player has it back.
class JX_CutSceneStoryTellingColors : public NarratedCutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneStoryTellingColors>& schema);

    void Initialize() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    bool IsLineOver(float seconds) const;
    void SetTheSky();
    void DropZezo();

    std::string currentTextPackId = "storytellingblue";
    TerrainColor cutSceneColor = TerrainColor::Blue;
    bool disableZezoTerrainCollisionsWhenEnded = false;
    std::vector<Ref<engine::MeshRenderer>> backgroundRenderers;
    float moveBackgroundSpeed = 1;  // textures a second

    // Seconds. A line also waits for its voice.
    float elapsedTimeStep00 = 5;
    float elapsedTimeStep01 = 1;
    float elapsedTimeStep02 = 1;
    float elapsedTimeStep03 = 1;
    float elapsedTimeStep04 = 2.5f;
    float elapsedTimeStep07 = 0.5f;
    float elapsedTimeStep08 = 0.5f;
    float elapsedTimeStep09 = 0.5f;
    float extraTimeForInternet = 3.5f;

    std::vector<Ref<JX_StoryTellingCloudSpawner>> cloudSpawners;
    Ref<JX_CutSceneTutorialParticles> particles;
    std::vector<bool> backgroundWasRotatingX;
};
