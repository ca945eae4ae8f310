#pragma once

#include <string>
#include <vector>

#include "scenery/cutscenes/cut_scene.h"

class JX_HudElement;
class JX_StoryTellingTextDisplay;

/// A cut-scene that reads a text pack, in order, into the lines "StoryTellingTextDisplay1", 2 and so on among its
/// children. A child "HudSkipCutScene" lets the player skip.
class NarratedCutScene : public JX_CutScene {
public:
    static void Describe(engine::Schema<NarratedCutScene>& schema);

    void Initialize() override;
    void Reset() override;
    void UpdateLogic() override;

protected:
    /// Lines count from 1. None, and an error in the log, when the scene lacks that one.
    Ref<JX_StoryTellingTextDisplay> Line(int number) const;

    void OpenPack(const std::string& packId);
    void ClosePack();
    void ShowNextText(int line);
    void HideLine(int line);
    void SetNormalSpeed(JX_StoryTellingTextDisplay& textDisplay) const;
    void SetSkipSpeed(JX_StoryTellingTextDisplay& textDisplay) const;
    /// For a story that takes its three lines in turn in `Step01` to `Step03`, and goes on to `Step04` when it is told.
    LogicState NextLineWhen(bool done);
    void OfferSkip(bool offered);

private:
    // Alpha a second.
    float showSpeedNormal = 1;
    float hideSpeedNormal = 1;
    float showSpeedSkip = 4;
    float hideSpeedSkip = 4;

    Ref<JX_HudElement> skipCutSceneButton;
    std::string openPackId;
    int currentTextInTextPack = 0;
};
