/*
 * Lets a press set the HUD mode, which the HUD manager holds; a button compares its own mode with
 * that one, so a button that loses the choice notices on its next pass.
 */
#include "menus/settings/hud_button_select_controls.h"

#include "framework/graphics/graphics_sprite.h"
#include "hud/hud_manager.h"

void JX_HudButtonSelectControls::Describe(engine::Schema<JX_HudButtonSelectControls>& schema) {
    schema.Extends<JX_HudButton>().Field("hudMode", &JX_HudButtonSelectControls::hudMode);
}

void JX_HudButtonSelectControls::Initialize() {
    spriteOverButton = Owner().GetComponentInChildren<JX_GraphicsSprite>();
    spriteOverButton->pauseSpriteOnPause = false;
    spriteOverButton->Initialize();
    spriteOverButton->Disable();
    JX_HudButton::Initialize();
}

void JX_HudButtonSelectControls::Reset() {
    JX_HudButton::Reset();
    SetTouched(IsChosen());
}

void JX_HudButtonSelectControls::ApplyHudElementEffects() {
    if (isElementActivated() && !IsChosen()) JX_HudManager::Instance->SetHudMode(hudMode);
    // Ignores the finger: the look follows the choice, and SetTouched is called only on a change.
    if (isTouched != IsChosen()) SetTouched(IsChosen());
    if (isElementPressDown()) PlaySound();
}

void JX_HudButtonSelectControls::Show() {
    JX_HudButton::Show();
    SetDrawn(false);
    spriteOverButton->Enable();
}

void JX_HudButtonSelectControls::Hide() {
    JX_HudButton::Hide();
    spriteOverButton->Disable();
}

void JX_HudButtonSelectControls::SetTouched(bool touched) {
    // The state is recorded in any case, but the sprite changes only while the button is in the
    // HUD.
    isTouched = touched;
    if (isAddedToHudManager) spriteOverButton->SetAnimation(touched ? "Selected" : "Idle");
}

bool JX_HudButtonSelectControls::IsChosen() const {
    return JX_HudManager::Instance->GetHudMode() == hudMode;
}
