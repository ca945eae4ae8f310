/*
 * Ties the rain sound to the layer's visibility, fading it with the fades and switching it
 * directly otherwise.
 */
#include "scenery/menu/menu_background_with_fade_sound.h"

namespace {
constexpr std::string_view kRain = "Rain";
}

void JX_MenuBackgroundWithFadeSound::FadeIn() {
    JX_MenuBackground::FadeIn();
    PlayFx(kRain, /*ignorePosition=*/true, /*fadeIn=*/true);
}

void JX_MenuBackgroundWithFadeSound::FadeOut() {
    JX_MenuBackground::FadeOut();
    StopFx(kRain, /*fadeOut=*/true);
}

void JX_MenuBackgroundWithFadeSound::SetVisible() {
    JX_MenuBackground::SetVisible();
    PlayFx(kRain, /*ignorePosition=*/true);
}

// The base class binds PreReset to this virtual method, so a reset silences the rain too.
void JX_MenuBackgroundWithFadeSound::SetInvisible() {
    JX_MenuBackground::SetInvisible();
    StopFx(kRain);
}
