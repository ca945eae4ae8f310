/*
 * Works out which strip at one side of a wide view lies outside the basic game area, and gives the
 * material its limits as fractions of the screen. The strip's width follows the screen's
 * displacement, blended while the camera is in transition. Nothing is drawn or computed outside
 * the normal camera mode.
 */
#include "hud/curtain/hud_black_border_distorsion.h"

#include "engine/graphics/material.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"

namespace {

/// How much of a wide view's spare width lies to the left of the room.
float LeftShare(ScreenCenterDisplacement displacement) {
    switch (displacement) {
        case ScreenCenterDisplacement::StartScreen: return 0;
        case ScreenCenterDisplacement::EndScreen: return 1;
        case ScreenCenterDisplacement::None: break;
    }
    return 0.5f;
}

float CurrentLeftShare() {
    const JX_ScreenManager& screens = *JX_ScreenManager::Instance;
    const JX_GameCamera& camera = *JX_GameCamera::Instance;
    // The weight belongs to the last displacement; outside a transition it is 0, which leaves the
    // current one.
    return engine::Lerp(LeftShare(screens.GetCurrentScreenCenterDisplacement()),
                        LeftShare(screens.GetLastScreenCenterDisplacement()),
                        camera.IsTransitioning() ? camera.GetTransitionPerc() : 0);
}

}  // namespace

void JX_HudBlackBorderDistorsion::Describe(engine::Schema<JX_HudBlackBorderDistorsion>& schema) {
    schema.Extends<JX_HudBlackBorder>()
        .Field("isReverse", &JX_HudBlackBorderDistorsion::isReverse)
        .Field("transitionStart", &JX_HudBlackBorderDistorsion::transitionStart)
        .Field("transitionEnd", &JX_HudBlackBorderDistorsion::transitionEnd);
}

void JX_HudBlackBorderDistorsion::ApplyHudElementEffects() {
    SetDrawn(JX_GameCamera::Instance->GetCameraMode() == CameraMode::CameraNormal);
    if (!IsDrawn()) return;

    const auto* configuration = JX_ConfigurationManager::GetInstance();
    // With a basic width of 480 in a view of 640, the spare share is 0.25. A centred room leaves a
    // band of 0.125 on both sides.
    const float spare = 1 - configuration->GetBasicGameSize().x / configuration->GetGamePlusBordersSize().x;
    const float band = spare * (isReverse ? CurrentLeftShare() : 1 - CurrentLeftShare());
    const float outer = (1 - transitionEnd) * band;
    const float inner = (1 - transitionStart) * band;

    engine::Material& material = GetMaterial(/*shared=*/false);
    // The right side mirrors the left. For that band and the default transition values, the left
    // strip runs from 0 to 0.125 and the right one from 0.875 to 1.
    material.SetFloat("minScreenPos", isReverse ? outer : 1 - inner);
    material.SetFloat("maxScreenPos", isReverse ? inner : 1 - outer);
    material.SetFloat("difference", inner - outer);
}
