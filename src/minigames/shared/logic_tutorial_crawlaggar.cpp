/*
 * Fades a tutorial panel in and out by a chain of states: Activated, FadeIn, Idle, FadeOut,
 * Disactivated. UpdateState moves along the chain by time and alpha, while FadeIn, FadeOut and
 * ForceFadeIn jump into it from outside. With the default values a panel waits 3 seconds, fades in
 * for 1, stays for 4 and fades out for 1.
 */
#include "minigames/shared/logic_tutorial_crawlaggar.h"

#include "engine/graphics/text_mesh.h"
#include "hud/elements/hud_label.h"
#include "minigames/shared/tree_alpha.h"

void JX_LogicTutorialCrawlaggar::Describe(engine::Schema<JX_LogicTutorialCrawlaggar>& schema) {
    using Self = JX_LogicTutorialCrawlaggar;
    schema.Extends<JX_Logic>()
        .Field("textID", &Self::textID)
        .Field("fadeSpeed", &Self::fadeSpeed)
        .Field("idleTime", &Self::idleTime)
        .Field("activationDelay", &Self::activationDelay);
}

/// Every reset passes here too, and the language can only change during a pause.
void JX_LogicTutorialCrawlaggar::Unpause() {
    JX_Logic::Unpause();
    if (const auto label = hud::FindLabel(Owner()); label && !textID.empty()) {
        hud::UseSelectedLanguageFont(*label);
        label->SetText(hud::LookUpText("Menu", textID));
    }
}

LogicState JX_LogicTutorialCrawlaggar::UpdateState() {
    const float fade = fadeSpeed * engine::DeltaTime();
    switch (currentState) {
        case LogicState::Activated: return HasWaited(activationDelay) ? LogicState::FadeIn : currentState;
        case LogicState::FadeIn:
            ShowAt(currentAlpha + fade);
            // The exact comparison works because ShowAt clamps alpha to 1; the same holds for 0
            // below.
            return currentAlpha == 1 ? LogicState::Idle : currentState;
        case LogicState::Idle: return HasWaited(idleTime) ? LogicState::FadeOut : currentState;
        case LogicState::FadeOut:
            // Starts from the present alpha, so a panel cut short at 0.4 fades from there, and one
            // still waiting at 0 is done in a single update.
            ShowAt(currentAlpha - fade);
            return currentAlpha == 0 ? LogicState::Disactivated : currentState;
        default: return currentState;
    }
}

void JX_LogicTutorialCrawlaggar::ChangeState(LogicState state) {
    // Activated and Idle share this timer, so each wait has to start from 0.
    currentIdleTime = 0;
    // ForceFadeIn comes straight here without a fade, so full alpha is set at this point.
    if (state == LogicState::Idle) ShowAt(1);
    if (state == LogicState::Disactivated) ShowAt(0);
    JX_Logic::ChangeState(state);
}

bool JX_LogicTutorialCrawlaggar::HasWaited(float seconds) {
    currentIdleTime += engine::DeltaTime();
    return currentIdleTime > seconds;
}

void JX_LogicTutorialCrawlaggar::ShowAt(float alpha) {
    currentAlpha = engine::Clamp01(alpha);
    SetAlpha(currentAlpha);
}

void JX_LogicTutorialCrawlaggar::SetAlpha(float alpha) {
    SetTreeAlpha(Owner(), alpha);
}
