/*
 * Runs the gallery by swapping two sets of named HUD elements, the page with its titles and the
 * large picture. The current page and slot are the shared state: they name the title to ask about
 * the lock and pick the mesh to show. Titles look up their lock when they are added to the HUD, so
 * a page's titles are added before one of its pictures is shown.
 */
#include "menus/gallery/hud_button_art_gallery_low_resolution.h"

#include "hud/curtain/hud_background_texture.h"
#include "hud/hud_manager.h"
#include "menus/gallery/hud_art_gallery_page_selector.h"
#include "menus/gallery/hud_button_art_gallery_high_resolution.h"
#include "menus/gallery/hud_text_art_gallery.h"

namespace {

constexpr std::array kPageElements{"ImageLow", "ExtrasBackToMainMenu", "ExtrasLabel"};
constexpr std::array kHighResElements{"ImageHighBack", "ImageHigh", "BlackQuad"};

JX_HudManager& Hud() {
    return *JX_HudManager::Instance;
}

}  // namespace

void JX_HudButtonArtGalleryLowResolution::Describe(engine::Schema<JX_HudButtonArtGalleryLowResolution>& schema) {
    using Self = JX_HudButtonArtGalleryLowResolution;
    schema.Extends<JX_HudButton>()
        .Required("galleryPages", &Self::galleryPages)
        .Required("lockedMesh", &Self::lockedMesh)
        .Field("previewScale", &Self::previewScale);
}

void JX_HudButtonArtGalleryLowResolution::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) ShowHighRes(current.slot);
}

void JX_HudButtonArtGalleryLowResolution::OpenPage(int page) {
    // The titles' names are built from current.page, so the old ones must go before it changes.
    RemovePageHudElements();
    // A turn past either end stays on the same page: NextPage on page 8 asks for 9 and gets 8.
    current.page = std::clamp(page, 0, kGalleryPages - 1);
    AddPageHudElements();
    JX_HudArtGallerySelectorPages::Instance->HasChangedPage(current.page);
    ShowLowRes(0);
}

void JX_HudButtonArtGalleryLowResolution::ShowLowRes(int slot) {
    // CurrentTitle finds the title through current, so the slot is set first.
    current.slot = slot;
    CurrentTitle()->SetUnviewed();
    ChangeMesh(CurrentTitle()->IsLocked() ? lockedMesh : galleryPages[current.page][slot]);
}

void JX_HudButtonArtGalleryLowResolution::ShowHighRes(int slot) {
    ShowLowRes(slot);
    // A locked picture stops here, with the page still up and lockedMesh in the preview.
    if (CurrentTitle()->IsLocked()) return;
    RemoveAllHudElements();
    for (const auto name : kHighResElements) Hud().AddHudElement(name);
    Hud().GetHudElement("BlackQuad").As<JX_HudBackgroundTexture>()->ForceShow();
    // ShowLowRes has already given the preview this picture's mesh, so it is taken from there.
    JX_HudButtonArtGalleryHighResolution::Instance->ChangeMesh(GetMesh());
}

void JX_HudButtonArtGalleryLowResolution::HideHighRes() {
    // The page and slot are kept, so the reader returns to where they were.
    RemoveAllHudElements();
    AddPageHudElements();
}

void JX_HudButtonArtGalleryLowResolution::AddPageHudElements() const {
    for (const auto name : kPageElements) Hud().AddHudElement(name);
    // Page 0 gets no previous button, and page 8 no next button.
    Hud().SetOnHud("PreviousPageButton", current.page > 0);
    Hud().SetOnHud("NextPageButton", current.page < kGalleryPages - 1);
    for (int slot = 0; slot < kPicturesPerPage; ++slot) Hud().AddHudElement(GalleryPlace{current.page, slot}.Name());
}

void JX_HudButtonArtGalleryLowResolution::RemovePageHudElements() const {
    for (int slot = 0; slot < kPicturesPerPage; ++slot) Hud().RemoveHudElement(GalleryPlace{current.page, slot}.Name());
}

void JX_HudButtonArtGalleryLowResolution::RemoveAllHudElements() const {
    RemovePageHudElements();
    for (const auto name : kPageElements) Hud().RemoveHudElement(name);
    for (const auto name : kHighResElements) Hud().RemoveHudElement(name);
    for (const auto name : {"PreviousPageButton", "NextPageButton"}) Hud().RemoveHudElement(name);
}

Ref<JX_HudTextArtGallery> JX_HudButtonArtGalleryLowResolution::CurrentTitle() const {
    return Hud().GetHudElement(current.Name()).As<JX_HudTextArtGallery>();
}
