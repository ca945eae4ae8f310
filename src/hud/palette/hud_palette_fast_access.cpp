/*
 * Shows the ink that a press would swap to: the eraser while an ink is chosen, and the last ink
 * while the eraser is. It follows the palette's state at each update and hands a press to
 * ActivateFastAccess, whose SetColor calls UpdateColor to turn the offer round.
 */
#include "hud/palette/hud_palette_fast_access.h"

#include "hud/palette/hud_palette.h"

namespace {

TerrainColor OtherColor() {
    const JX_HudPalette& palette = *JX_HudPalette::Instance;
    return palette.GetCurrentColor() == TerrainColor::Black ? palette.GetLastColor() : TerrainColor::Black;
}

}  // namespace

void JX_HudPaletteFastAccess::Describe(engine::Schema<JX_HudPaletteFastAccess>& schema) {
    schema.Extends<JX_HudColor>().Field("textures", &JX_HudPaletteFastAccess::textures);
}

void JX_HudPaletteFastAccess::OnUpdate() {
    if (!isAddedToHudManager) return;
    const PaletteState state = JX_HudPalette::Instance->GetPaletteState();
    const bool isOpening = state == PaletteState::HidePaletteFolded || state == PaletteState::ShowPaletteUnfolded;
    const bool isOpen = state == PaletteState::ShowColors || state == PaletteState::ChoosingColor;
    // Set directly, since Enable would draw the ball as well.
    my_enabled = isOpening || isOpen;
    SetDrawn(isOpen);
    JX_HudColor::OnUpdate();
}

void JX_HudPaletteFastAccess::ApplyHudElementEffects() {
    // Acts on the press, whereas the ink balls wait for the release.
    if (isElementPressDown()) JX_HudPalette::Instance->ActivateFastAccess(OtherColor());
}

void JX_HudPaletteFastAccess::UpdateColor() {
    SetMesh(textures.Of(OtherColor()));
}
