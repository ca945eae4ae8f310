/*
 * Fades fog layers toward one alpha while the Zezo is in the trigger and toward another while it
 * is outside, and switches a lightning bolt at the two ends. The fade passes through FadeTo to
 * SetAlpha, which keeps currentAlpha and the layers in step.
 */
#include "level/effects/fade_out_weather.h"

#include "framework/graphics/animated_uv.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "scenery/lights/lightning_bolt.h"

using enum LogicState;

void JX_FadeOutWeather::Describe(engine::Schema<JX_FadeOutWeather>& schema) {
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("fogsToFade", &JX_FadeOutWeather::fogsToFade)
        .Field("lightingbolt", &JX_FadeOutWeather::lightingbolt)
        .Field("fadeOut", &JX_FadeOutWeather::fadeOut)
        .Field("fadeOutSpeed", &JX_FadeOutWeather::fadeOutSpeed)
        .On(msg::LateReset, &JX_FadeOutWeather::LateReset);
}

void JX_FadeOutWeather::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    currentAlpha = resetAlpha = AlphaFor(false);
}

void JX_FadeOutWeather::SaveState() {
    // Saves the end of the fade, not the alpha reached so far, so a save made midway stores no
    // halfway value.
    resetAlpha = AlphaFor(currentState == Activated);
}

void JX_FadeOutWeather::OnUpdateActivated() {
    FadeTo(AlphaFor(true));
}

void JX_FadeOutWeather::OnUpdateDisactivated() {
    // Without its body the Zezo is in no trigger, wherever it is.
    const Ref<JX_LogicZezo> zezo = JX_GameWorldManager::Instance->GetZezo();
    // A missing Zezo is treated as dead, which leaves the fog as it is.
    const LogicState state = zezo ? zezo->GetCurrentState() : Die;
    if (state != TeleportAppearStart && state != TeleportAppear && state != Die) FadeTo(AlphaFor(false));
}

void JX_FadeOutWeather::FadeTo(float alpha) {
    SetAlpha(engine::MoveTowards(currentAlpha, alpha, fadeOutSpeed * engine::DeltaTime()));
}

void JX_FadeOutWeather::SetAlpha(float alpha) {
    currentAlpha = alpha;
    for (const auto fog : fogsToFade) {
        if (!fog) continue;
        // A hidden layer misses the messages that end a pause.
        if (alpha > 0 && !fog->Owner().IsActive()) fog->Unpause();
        fog->Owner().SetActive(alpha > 0);
        fog->SetAlpha(alpha);
    }
    // The bolt changes only at exactly 0 or 1; between them it keeps its state.
    if (lightingbolt && alpha == 0) lightingbolt->Disable();
    if (lightingbolt && alpha == 1) lightingbolt->Enable();
}
