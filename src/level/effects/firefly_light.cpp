/*
 * Lifts a patch of darkness while the colour checker reports the right paint, and lets it close in
 * again otherwise. UpdateState moves the darkness and the swarm's colour on for the current state,
 * then asks the checker which state comes next. ChangeState sets the goals that those updates work
 * towards. The darkness first fades to a settled alpha and then flickers close to it, and a new
 * fade starts from the flicker's last alpha.
 */
#include "level/effects/firefly_light.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "level/color_checker.h"
#include "level/color_fade.h"

using enum LogicState;

namespace {

// How far the darkness flickers: up from clear, and down from black.
constexpr float kTorchFlicker = 0.4f;
constexpr float kGloomFlicker = 0.1f;

}  // namespace

void JX_FireflyLight::Describe(engine::Schema<JX_FireflyLight>& schema) {
    schema.Extends<JX_Logic>()
        .Required("alphaFade", &JX_FireflyLight::alphaFade)
        .Field("fadeSpeed", &JX_FireflyLight::fadeSpeed)
        .Field("changeColorSpeed", &JX_FireflyLight::changeColorSpeed)
        .Field("activatedColorMax1", &JX_FireflyLight::activatedColorMax1)
        .Field("activatedColorMin1", &JX_FireflyLight::activatedColorMin1)
        .Field("disactivatedColor1", &JX_FireflyLight::disactivatedColor1);
}

void JX_FireflyLight::Initialize() {
    colorChecker = GetComponentInChildren<JX_ColorChecker>();
    fliesSprite = GetComponentInChildren<JX_GraphicsSprite>();
    JX_Logic::Initialize();
}

void JX_FireflyLight::Reset() {
    JX_Logic::Reset();
    // The swarm takes on its target colour at once, without a fade.
    currentColor = targetColor;
    mAlphaTorchEffect = mCounterTorchEffect = 0;
}

LogicState JX_FireflyLight::UpdateState() {
    UpdateDarkness(currentState == Activated);
    UpdateColor(currentState == Activated);
    colorChecker->StartChecking();
    return colorChecker->IsPaintedOfRightColor() ? Activated : Disactivated;
}

void JX_FireflyLight::ChangeState(LogicState state) {
    const bool isBurning = state == Activated;
    fliesSprite->SetAnimation(isBurning ? "OnFire" : "Idle");
    targetColor = isBurning ? activatedColorMin1 : disactivatedColor1;
    currentAlpha = mAlphaTorchEffect;
    // The flicker takes over at the alpha where the fade ends.
    mCounterTorchEffect = isBurning ? -engine::kPi / 2 : engine::kPi / 2;
    if (isBurning) {
        PlayFx("Flame");
        JX_GameWorldManager::Instance->ActivateRamble(RambleType::Fire, false, false, 0);
    }
    JX_Logic::ChangeState(state);
}

void JX_FireflyLight::UpdateDarkness(bool isBurning) {
    // The fade has to land exactly on 0 or 1, because the flicker below gets its turn only then.
    if (const float settled = isBurning ? 0 : 1; currentAlpha != settled) {
        currentAlpha = engine::MoveTowards(currentAlpha, settled, fadeSpeed * engine::DeltaTime());
        alphaFade->SetAlpha(currentAlpha);
        return;
    }
    // While burning, the alpha swings between 0 and 0.4, otherwise between 0.9 and 1. The phase
    // grows by one radian per second, so a full swing takes about 6.3 seconds.
    const float wave = (std::sin(mCounterTorchEffect) + 1) / 2;
    mAlphaTorchEffect = isBurning ? wave * kTorchFlicker : 1 - (1 - wave) * kGloomFlicker;
    alphaFade->SetAlpha(mAlphaTorchEffect);
    mCounterTorchEffect += engine::DeltaTime();
}

void JX_FireflyLight::UpdateColor(bool isBurning) {
    // A burning swarm swaps its goal on arrival and so swings between the two activated colours.
    // With the defaults, green needs about 0.92 seconds each way.
    if (isBurning && currentColor == targetColor) {
        targetColor = targetColor == activatedColorMin1 ? activatedColorMax1 : activatedColorMin1;
    }
    currentColor = FadeTowards(currentColor, targetColor, changeColorSpeed * engine::DeltaTime());
    fliesSprite->SetColor(currentColor);
}
