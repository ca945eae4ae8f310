#pragma once

#include <array>

#include "scenery/cutscenes/narrated_cut_scene.h"

class JX_CutSceneScreenPack;

/// The end of the story. The Void swallows the five worlds, one picture after another, and closes in on the Zezo, who
/// answers it with all five inks; then the writer finishes the book.
class JX_CutSceneEndGame : public NarratedCutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneEndGame>& schema);

    void Initialize() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    /// The places in `cutSceneScreenPacks`. The first five are the worlds.
    enum Role {
        Frame = 5,
        Blots,
        LastPage,
        Zezo,
        Afterword,
        Desk,
        ShiningZezo,
        Flowers,
        Finale,
        FinaleFrame,
        Gloom,
        RoleCount
    };

    JX_CutSceneScreenPack& Pack(int role) const { return *cutSceneScreenPacks[role]; }
    void HideAllPacks();
    bool IsStepOver(int step);
    bool WalkZezoToCenter();

    void EnterWorlds(int step);
    void EnterSiege(LogicState state);
    void EnterEpilogue(LogicState state);
    void Surround();
    void Blaze();
    /// Sends the blots whose names start so to a share of their first distance from the Zezo.
    void MoveBlots(std::string_view prefix, float share, float speedFactor = 1);
    void Animate(int role, std::string_view animation, bool frozen = false);

    std::string storyTellingTextPackId;
    std::string nextLevel;
    bool changeSongBeforeLoadingNextLevel = true;
    std::array<Ref<JX_CutSceneScreenPack>, RoleCount> cutSceneScreenPacks;
    float moveZezoToCenterVoidSpeed = 1;  // units a second
    float centerX = 10;

    bool stoppedWind = false;
};
