#pragma once

#include <memory>
#include <string>

#include "framework/logic/logic.h"
#include "services/text/font_color.h"
#include "services/text/language.h"

namespace engine {
class TextMesh;
}
class JX_LogicZezoTrigger;
class JX_Text;

/// A sign: words in the air that fade in while the Zezo is near, and that the narrator reads once. Its children are the
/// "Text" and three triggers: "EnableTrigger" arms it, "ShowTextTrigger" shows it and "DisableTrigger" ends it for
/// good.
class JX_TextDisplay : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_TextDisplay>& schema);

    void Initialize() override;
    void SaveState() override { hasVoiceBeenPlayedBeforeCheckpoint = hasPlayedVoice; }
    void Reset() override;
    void Unpause() override;
    /// Writes the text anew as soon as the language changes, even in a pause, since the sign shows behind its menu.
    void OnLateUpdate() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Arms a sign that has `activateByCode`.
    void ActivateTextEnabler() { activateByCodeEnabler = true; }
    /// Switches the sign off until the next reset.
    void DisactivateTextEnabler() { disactivateByCodeEnabler = true; }
    void Hide();

protected:
    /// Writes the text anew, in the selected language.
    virtual const std::string& SetText();
    virtual void UpdateFontMaterial();
    virtual void UpdateEffects();

    Ref<engine::TextMesh> textMesh;
    float currentA = 0;

private:
    LogicState WaitToBeArmed() const;
    bool ZezoInsideScreen() const;
    void FadeIn();
    void FadeOut(float speed);
    void PutReturn();
    void ChangeToCurrentLanguageFont();
    void PlayTextVoice();
    void StopTextVoice();
    void FadeOutTextVoice();

    FontColor color = FontColor::White;
    std::string textID;
    int charsUntilReturn = 20;
    bool activateByCode = false;
    float showSpeed = 0.5f;  // alpha per second
    float hideSpeed = 0.2f;
    float fastFadeOutSpeed = 1;
    float playSoundAlphaThreshold = 0.4f;

    Ref<JX_LogicZezoTrigger> enableTrigger, disableTrigger, showTextTrigger;
    std::shared_ptr<JX_Text> text;
    std::string textToWrite;
    Language writtenIn = Language::Error;  // none yet
    bool activateByCodeEnabler = false;
    bool disactivateByCodeEnabler = false;
    bool hasPlayedVoice = false;
    bool hasVoiceBeenPlayedBeforeCheckpoint = false;
};
