/*
 * Flips one flag at each release and adds or removes two HUD elements to match it.
 */
#include "menus/social/hud_button_share.h"

#include "hud/hud_manager.h"

void JX_HudButtonShare::Reset() {
    JX_HudButton::Reset();
    mPulsado = false;
}

void JX_HudButtonShare::ApplyHudElementEffects() {
    if (isElementPressDown()) PlaySound();
    if (isElementPressUpAndFingerReleased()) {
        mPulsado = !mPulsado;
        JX_HudManager& hud = *JX_HudManager::Instance;
        for (const auto name : {"FacebookButton", "TwitterButton"}) {
            mPulsado ? hud.AddHudElement(name) : hud.RemoveHudElement(name);
        }
    }
    // Applied at every call, so the button keeps its touched look while the others are out.
    SetTouched(mPulsado || isElementActivated());
}
