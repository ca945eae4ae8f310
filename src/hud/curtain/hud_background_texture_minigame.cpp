/*
 * Registers two fade speeds, which FadeSpeed returns in place of transitionSpeed and its
 * correction for the time scale.
 */
#include "hud/curtain/hud_background_texture_minigame.h"

void JX_HudBackgroundTextureMinigame::Describe(engine::Schema<JX_HudBackgroundTextureMinigame>& schema) {
    schema.Extends<JX_HudLoading>()
        .Field("FadeInVelocity", &JX_HudBackgroundTextureMinigame::FadeInVelocity)
        .Field("FadeOutVelocity", &JX_HudBackgroundTextureMinigame::FadeOutVelocity);
}
