/*
 * Fades a button in while no paint remains and out again once some is left. The late update
 * compares the remaining paint with the base's hidden flag, moves currentAlpha towards 1 or 0, and
 * lets Swoop derive colour and scale from that one value. ForceHide ends a fade out and also
 * serves Reset, so both leave the same cleared state.
 */
#include "hud/palette/hud_palette_reset_level.h"

#include "engine/graphics/material.h"
#include "terrain/paint/brush_manager.h"

void JX_HudPaletteResetLevel::Describe(engine::Schema<JX_HudPaletteResetLevel>& schema) {
    schema.Extends<JX_HudMenuButton>()
        .Field("hideSpeed", &JX_HudPaletteResetLevel::hideSpeed)
        .Field("showSpeed", &JX_HudPaletteResetLevel::showSpeed)
        .Field("minScale", &JX_HudPaletteResetLevel::minScale)
        .Field("maxScale", &JX_HudPaletteResetLevel::maxScale)
        .Field("rotationSpeed", &JX_HudPaletteResetLevel::rotationSpeed);
}

// The base reset runs first, so hiding and disabling have the last word.
void JX_HudPaletteResetLevel::Reset() {
    JX_HudMenuButton::Reset();
    ForceHide();
    Disable();
}

void JX_HudPaletteResetLevel::ForceHide() {
    JX_HudMenuButton::Hide();
    currentAlpha = currentRotation = 0;
    isHiding = false;
}

// Sized with minScale, the scale Swoop reaches at full alpha, so the quad does not follow the
// larger scales on the way in.
void JX_HudPaletteResetLevel::SetClickQuad() {
    quad = ClickQuadAround(Owner().Position(), meshDimensions * minScale);
}

void JX_HudPaletteResetLevel::OnLateUpdate() {
    if (!isAddedToHudManager) return;
    JX_HudMenuButton::OnLateUpdate();

    // A fade out that has begun runs to its end, even if the paint runs out again on the way.
    const bool isOutOfPaint = JX_BrushManager::Instance->GetRemainingPaintingPercentage() <= 0;
    if (isOutOfPaint && hidden) Show();
    if (!isOutOfPaint && !hidden) isHiding = true;

    if (isHiding) {
        // At the default 1.5 a full fade out takes about 0.67 seconds; showing at 3.5 takes about
        // 0.29.
        currentAlpha = engine::MoveTowards(currentAlpha, 0, hideSpeed * engine::DeltaTime());
        if (currentAlpha == 0) ForceHide();
    } else if (!hidden) {
        currentAlpha = engine::MoveTowards(currentAlpha, 1, showSpeed * engine::DeltaTime());
    }
    // The exact comparison works because MoveTowards stops on its target instead of overshooting
    // it.
    my_enabled = currentAlpha == 1;
    if (!hidden) Swoop();
}

void JX_HudPaletteResetLevel::Swoop() {
    GetMaterial(/*shared=*/false).SetColor(engine::kWhite.WithAlpha(currentAlpha));
    // The ends are swapped on purpose, so the scale falls as alpha rises: with 10 and 0.5, alpha 0
    // gives 10, alpha 0.5 gives 5.25 and alpha 1 gives 0.5.
    const float scale = engine::Lerp(maxScale, minScale, currentAlpha);
    Owner().SetLocalScale({scale, scale, 1});
    currentRotation = std::fmod(currentRotation + rotationSpeed * engine::DeltaTime(), 2 * engine::kPi);
    Spin(currentRotation);
}
