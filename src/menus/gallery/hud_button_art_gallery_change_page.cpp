/*
 * Forwards a press to the gallery's preview, which holds the current page and clamps it, so this
 * button needs no range check of its own.
 */
#include "menus/gallery/hud_button_art_gallery_change_page.h"

#include "menus/gallery/hud_button_art_gallery_low_resolution.h"

void JX_HudButtonArtGalleryChangePage::Describe(engine::Schema<JX_HudButtonArtGalleryChangePage>& schema) {
    schema.Extends<JX_HudButton>().Field("mNextPage", &JX_HudButtonArtGalleryChangePage::mNextPage);
}

void JX_HudButtonArtGalleryChangePage::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressDown()) return;
    if (mNextPage) {
        JX_HudButtonArtGalleryLowResolution::Instance->NextPage();
    } else {
        JX_HudButtonArtGalleryLowResolution::Instance->PreviousPage();
    }
}
