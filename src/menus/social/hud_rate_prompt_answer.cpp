/*
 * Serves each answer of the prompt with one class: a release takes the whole prompt down, and an
 * empty link means that nothing more follows.
 */
#include "menus/social/hud_rate_prompt_answer.h"

#include "engine/io/system.h"
#include "menus/social/rate_app.h"

void HudRatePromptAnswer::Describe(engine::Schema<HudRatePromptAnswer>& schema) {
    schema.Extends<JX_HudButtonWithText>().Field("link", &HudRatePromptAnswer::link);
}

void HudRatePromptAnswer::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    RateApp::ClosePrompt();
    if (!link.empty()) engine::GetSystem().OpenAddress(link);
}
