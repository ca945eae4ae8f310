#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/logic/logic.h"
#include "services/text/font_color.h"

namespace engine {
class TextMesh;
}
class JX_Text;

/// Breaks a text after the first space that follows every `charsUntilReturn` code points of a line.
std::string PutReturn(std::string_view text, int charsUntilReturn);

/// One line of a story: it fades in and out, and has the narrator read it as it appears.
class JX_StoryTellingTextDisplay : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_StoryTellingTextDisplay>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Takes effect with the next showing.
    void SetText(std::shared_ptr<JX_Text> newText);
    /// Takes its own `textID` from the scene's text pack.
    void SetText();
    void Show() { isHiding = false; }
    void Hide() { isHiding = true; }
    void ForceShow();
    void ForceHide();
    void SetShowSpeed(float speed) { showSpeed = speed; }
    void SetHideSpeed(float speed) { hideSpeed = speed; }

    void PlayTextVoice();
    void StopVoice() { Silence(false); }
    void FadeOutVoice() { Silence(true); }
    void ChangeToCurrentLanguageFont();
    void UpdateAlpha();

    float showSpeed = 1;  // alpha per second

private:
    LogicState FadeTo(float alpha, float speed);
    void Write();
    void Silence(bool fadeOut);

    FontColor color = FontColor::White;
    std::string textID;
    int charsUntilReturn = 20;
    float textZ = -8.5f;
    float playSoundAlphaThresholdd = 0.25f;

    Ref<engine::TextMesh> textMesh;
    std::shared_ptr<JX_Text> text;
    std::string textToWrite;
    float currentA = 0;
    bool isHiding = true;
    bool hasPlayedVoice = false;

    float hideSpeed = 1;
};
