/*
 * Aligns the stars within the game area plus its borders instead of the HUD's size, and copies the
 * source renderer's colour when mirroring.
 */
#include "hud/curtain/hud_loading_stars.h"

#include "engine/graphics/renderer.h"
#include "framework/camera/configuration_manager.h"

void JX_HudLoadingStars::SetPosition() {
    Owner().SetPosition(AlignedPosition(JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize()));
}

void JX_HudLoadingStars::Sync(Ref<JX_HudElement> source) {
    JX_HudSprite::Sync(source);
    sprite->SetColor(source->GetComponent<engine::Renderer>()->GetColor());
}
