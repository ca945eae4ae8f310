/*
 * Adds a choice of colour and a fading loading ball to the background curtain. Show records
 * whether the ball is wanted, and OnUpdate then fades it in once the curtain is opaque and out as
 * soon as it is not. The ball and its sprite share one alpha and one colour, and ForceHide removes
 * them with the curtain.
 */
#include "hud/curtain/hud_loading.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading_ball.h"
#include "hud/curtain/hud_loading_stars.h"
#include "services/audio/audio_manager.h"

void JX_HudLoading::Describe(engine::Schema<JX_HudLoading>& schema) {
    schema.Extends<JX_HudBackgroundTexture>()
        .Field("blackTexture", &JX_HudLoading::blackTexture)
        .Field("whiteTexture", &JX_HudLoading::whiteTexture)
        .Field("redTexture", &JX_HudLoading::redTexture)
        .Field("loadingBall", &JX_HudLoading::loadingBall)
        .Field("loadingSprite", &JX_HudLoading::loadingSprite)
        .Field("fadeInLoadingBallSpeed", &JX_HudLoading::fadeInLoadingBallSpeed)
        .Field("fadeOutLoadingBallSpeed", &JX_HudLoading::fadeOutLoadingBallSpeed);
}

void JX_HudLoading::Initialize() {
    JX_HudBackgroundTexture::Initialize();
    SetColor(LoadingColor::Black);
    firstTime = true;
    HideBall();
}

// The colour is recorded even if its texture is not set, in which case the material keeps its old
// texture while GetBallColor follows the new colour.
void JX_HudLoading::SetColor(LoadingColor color) {
    currentLoadingColor = color;
    const auto& texture = color == LoadingColor::Red     ? redTexture
                          : color == LoadingColor::White ? whiteTexture
                                                         : blackTexture;
    if (texture) GetMaterial(/*shared=*/false).SetTexture(texture);
}

void JX_HudLoading::Show() {
    // The first call after Initialize starts the ball at full alpha instead of fading it in.
    Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/engine::SceneName() == "Menu", /*doFadeIn=*/!firstTime);
}

void JX_HudLoading::Show(bool stopAllSoundFx, bool showLoadingSprite, bool doFadeIn) {
    if (stopAllSoundFx) JX_AudioManager::Instance->FadeOutAllFxSounds();
    JX_HudBackgroundTexture::Show();
    showLoadingSpriteNextLoad = showLoadingSprite;
    // This affects the ball alone; the curtain still fades from the alpha it has.
    if (!doFadeIn) currentLoadingBallAlpha = 1;
    // Has to follow the line above, so that an unwanted ball ends at alpha 0 even when no fade-in
    // was asked for.
    if (!showLoadingSprite) HideBall();
    firstTime = false;
}

void JX_HudLoading::ForceHide() {
    JX_HudBackgroundTexture::ForceHide();
    HideBall();
}

void JX_HudLoading::OnUpdate() {
    if (!loadingBall || !loadingSprite) return;
    const bool wanted = showLoadingSpriteNextLoad && IsOpaque();
    const float speed = wanted ? fadeInLoadingBallSpeed : -fadeOutLoadingBallSpeed;
    currentLoadingBallAlpha = engine::Clamp01(currentLoadingBallAlpha + speed * engine::DeltaTime());
    // Leaves before the loop, which would show the parts again.
    if (currentLoadingBallAlpha == 0) return HideBall();

    for (const Ref<JX_HudElement> part : {Ref<JX_HudElement>(loadingBall), Ref<JX_HudElement>(loadingSprite)}) {
        if (!part->IsInitialized()) continue;
        part->GetComponent<engine::Renderer>()->SetColor(GetBallColor());
        part->Show();
    }
}

void JX_HudLoading::HideBall() {
    currentLoadingBallAlpha = 0;
    if (loadingBall) loadingBall->ForceHide();
    if (loadingSprite) loadingSprite->ForceHide();
}

// On the white curtain a white ball would not stand out, so it takes the world's asset colour
// there.
Color JX_HudLoading::GetBallColor() const {
    const bool onPaper = currentLoadingColor == LoadingColor::White;
    return (onPaper ? JX_GameWorldManager::Instance->GetWorldAssetColor() : engine::kWhite)
        .WithAlpha(currentLoadingBallAlpha);
}
