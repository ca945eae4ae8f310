/*
 * Hides the loading graphics at start, then on the first update requests the menu scene and shows
 * them, turning the ball on every update.
 */
#include "framework/boot/splash_screen_loader.h"

#include "engine/graphics/sprite.h"
#include "engine/io/display.h"
#include "hud/curtain/hud_loading_ball.h"

void SplashScreenLoader::OnStart() {
    hudBall = engine::Find("HudLoadingBall")->GetComponent<JX_HudLoadingBall>();
    hudStars = engine::Find("HudLoadingStars")->GetComponent<engine::Sprite>();
    engine::GetDisplay().showsPointer = false;
    SetVisible(false);
}

void SplashScreenLoader::OnUpdate() {
    // The exchange returns the old flag while setting it, so the scene is requested only once.
    if (!std::exchange(hasStartedLoading, true)) {
        engine::LoadScene("Menu");
        hudStars->Play("Idle");
        SetVisible(true);
    }
    hudBall->UpdateJustRotation();
}

void SplashScreenLoader::SetVisible(bool visible) {
    hudBall->GetComponent<engine::Renderer>()->SetEnabled(visible);
    hudStars->SetEnabled(visible);
}
