/*
 * Routes a tap or the escape action to the gallery's preview, which brings the page back.
 */
#include "menus/gallery/hud_button_art_gallery_high_resolution.h"

#include "hud/hud_manager.h"
#include "menus/gallery/hud_button_art_gallery_low_resolution.h"

void HudArtGalleryCloser::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) OnESCAction();
}

void HudArtGalleryCloser::OnESCAction() {
    JX_HudButtonArtGalleryLowResolution::Instance->HideHighRes();
}

// Spans the whole HUD, so a tap beside the picture closes it too.
Vec2 JX_HudButtonArtGalleryHighBackground::Size() const {
    return JX_HudManager::Instance->hudSize;
}
