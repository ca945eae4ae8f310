/*
 * Resizes the curtain after each base update, following a sine of game time.
 */
#include "hud/curtain/hud_background_texture_challenge.h"

#include "framework/camera/configuration_manager.h"

void JX_HudBackgroundTextureChallenge::Describe(engine::Schema<JX_HudBackgroundTextureChallenge>& schema) {
    schema.Extends<JX_HudBackgroundTexture>().Field("scalingSize", &JX_HudBackgroundTextureChallenge::scalingSize);
}

void JX_HudBackgroundTextureChallenge::OnLateUpdate() {
    JX_HudBackgroundTexture::OnLateUpdate();
    // The factor runs from 1 to 3, so a scalingSize of 15 adds between 15 and 45 units to both
    // sides.
    const float swell = scalingSize * (2 - std::sin(engine::GameTime()));
    Owner().SetLocalScale(Vec3(JX_ConfigurationManager::GetInstance()->GetGameSize() + swell, Owner().LocalScale().z));
}
