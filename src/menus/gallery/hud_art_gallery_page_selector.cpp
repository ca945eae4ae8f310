/*
 * Binds the dots and their row to the schema, and redraws the row when the page changes.
 */
#include "menus/gallery/hud_art_gallery_page_selector.h"

void JX_HudArtGalleryPageSelector::Describe(engine::Schema<JX_HudArtGalleryPageSelector>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Required("selectedMesh", &JX_HudArtGalleryPageSelector::selectedMesh)
        .Required("nonSelectedMesh", &JX_HudArtGalleryPageSelector::nonSelectedMesh);
}

void JX_HudArtGallerySelectorPages::Describe(engine::Schema<JX_HudArtGallerySelectorPages>& schema) {
    schema.Required("mPages", &JX_HudArtGallerySelectorPages::mPages);
}

void JX_HudArtGallerySelectorPages::HasChangedPage(int page) {
    // Each dot is set, so the previous page need not be remembered: page 2 selects mPages[2] and
    // clears the other eight.
    for (int i = 0; i < kGalleryPages; ++i) mPages[i]->SetSelected(i == page);
}
