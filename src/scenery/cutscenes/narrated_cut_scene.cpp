/*
 * Feeds the texts of a pack into numbered display children and offers the skip button. A derived
 * scene opens a pack, calls ShowNextText on entering a step and asks NextLineWhen where to go
 * while the step lasts. The two share currentTextInTextPack, the index of the next text to show,
 * so OpenPack has to come before either.
 */
#include "scenery/cutscenes/narrated_cut_scene.h"

#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "level/story/story_telling_text_display.h"
#include "services/text/text_manager.h"

using enum LogicState;

namespace {
constexpr std::string_view kSkipButton = "HudSkipCutScene";
constexpr Vec2 kSkipButtonPlace{0.1f, 0.1f};  // fractions of the HUD
}  // namespace

void NarratedCutScene::Describe(engine::Schema<NarratedCutScene>& schema) {
    using Self = NarratedCutScene;
    schema.Extends<JX_CutScene>()
        .Field("showSpeedNormal", &Self::showSpeedNormal)
        .Field("hideSpeedNormal", &Self::hideSpeedNormal)
        .Field("showSpeedSkip", &Self::showSpeedSkip)
        .Field("hideSpeedSkip", &Self::hideSpeedSkip);
}

void NarratedCutScene::Initialize() {
    JX_CutScene::Initialize();
    const auto button = Owner().FindChild(kSkipButton);
    if (!button) return;
    skipCutSceneButton = button->GetComponent<JX_HudElement>();
    // The fixed corner is only for a button not yet initialised; one that is keeps the place it
    // has.
    if (!skipCutSceneButton->IsInitialized()) button->SetXY(kSkipButtonPlace);
}

void NarratedCutScene::Reset() {
    JX_CutScene::Reset();
    // Judged after the base has been reset: a scene left at any step but Idle has the button taken
    // away.
    OfferSkip(currentState == Idle);
}

void NarratedCutScene::UpdateLogic() {
    JX_CutScene::UpdateLogic();
    // It is one of the controls that the cut-scene itself switches off.
    if (skipCutSceneButton) skipCutSceneButton->SetCanControl(true);
}

Ref<JX_StoryTellingTextDisplay> NarratedCutScene::Line(int number) const {
    const auto child = Owner().FindChild(fmt::format("StoryTellingTextDisplay{}", number));
    if (!child) engine::LogError("{} has no line {}", Name(), number);
    return child ? child->GetComponent<JX_StoryTellingTextDisplay>() : nullptr;
}

void NarratedCutScene::OpenPack(const std::string& packId) {
    openPackId = packId;
    currentTextInTextPack = 0;
    JX_TextManager::Instance->LoadTextPack(openPackId);
}

void NarratedCutScene::ClosePack() {
    JX_TextManager::Instance->UnLoadTextPack(openPackId);
}

void NarratedCutScene::ShowNextText(int line) {
    // The index moves on even if the line proves to be missing, so NextLineWhen still reaches the
    // end of the pack.
    auto text = JX_TextManager::Instance->GetText(openPackId, currentTextInTextPack++);
    const auto display = Line(line);
    if (!display) return;
    // The last text may still be fading out, and the voice would start before the words could be read.
    display->ForceHide();
    display->SetText(std::move(text));
    // The display may still carry the fast speeds that HideLine gave it after a skip.
    SetNormalSpeed(*display);
    display->Show();
}

void NarratedCutScene::HideLine(int line) {
    const auto display = Line(line);
    if (!display) return;
    display->Hide();
    // After a skip the voice stops at once and the fade uses the skip speeds. The flag can still
    // be read here because EnterStep clears it only on the way into the next step.
    if (!skip) return;
    display->StopVoice();
    SetSkipSpeed(*display);
}

void NarratedCutScene::SetNormalSpeed(JX_StoryTellingTextDisplay& textDisplay) const {
    textDisplay.showSpeed = showSpeedNormal;
    textDisplay.SetHideSpeed(hideSpeedNormal);
}

void NarratedCutScene::SetSkipSpeed(JX_StoryTellingTextDisplay& textDisplay) const {
    textDisplay.showSpeed = showSpeedSkip;
    textDisplay.SetHideSpeed(hideSpeedSkip);
}

LogicState NarratedCutScene::NextLineWhen(bool done) {
    // The line is hidden in the same update that ends its step. Step00 comes before the first text
    // and has no line to hide.
    if (done && currentState != Step00) HideLine(StepNumber(currentState));
    if (currentTextInTextPack >= JX_TextManager::Instance->GetNumberOfTextInPack(openPackId))
        return GoWhen(done, Step04);
    return currentState == Step03 ? GoWhen(done, Step01) : NextWhen(done);
}

void NarratedCutScene::OfferSkip(bool offered) {
    JX_HudManager& hud = *JX_HudManager::Instance;
    offered ? hud.AddHudElement(kSkipButton) : hud.RemoveHudElement(kSkipButton);
}
