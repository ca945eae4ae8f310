/*
 * Times a deed by the loading curtain: Begin shows the curtain and raises a flag, and JustEnded is
 * then polled until the curtain is opaque.
 */
#include "menus/buttons/curtain_wait.h"

#include "hud/curtain/hud_loading.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"

void CurtainWait::Begin(bool showLoadingBall) {
    JX_HudLoading::Instance->SetColor(LoadingColor::Black);
    JX_HudLoading::Instance->Show(/*stopAllSoundFx=*/true, showLoadingBall);
    hasBeenActivated = true;
}

void CurtainWait::BeginFromPause(bool showLoadingBall) {
    // At a time scale of 0, whatever moves by scaled time would stand still.
    engine::SetTimeScale(1);
    JX_AudioManager::Instance->StopAllVoiceAndFx();
    Begin(showLoadingBall);
}

bool CurtainWait::JustEnded() {
    if (!hasBeenActivated || !JX_HudLoading::Instance->IsOpaque()) return false;
    // Lowered here so that a curtain that stays opaque for many frames sets off the deed once.
    hasBeenActivated = false;
    return true;
}

void TidyUpAbandonedLevel() {
    JX_HudFocusPointDarkness::Instance->ForceHide();
    JX_HudFocusPointLightSpark::Instance->ForceHide();
    JX_ProfileManager::Instance->CheckColorEventsClearedLevelsAndGetColors();
    JX_ProfileManager::Instance->SaveGame();
}
