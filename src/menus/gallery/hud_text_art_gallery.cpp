/*
 * Ties a picture's title to the profile and to the gallery's preview. The lock and the badge are
 * read from the profile whenever the title is put on the HUD. Selecting, pressing or tapping a
 * title asks the preview to show its slot, and the preview calls back SetUnviewed, which clears
 * the badge.
 */
#include "menus/gallery/hud_text_art_gallery.h"

#include "framework/world/game_world_manager.h"
#include "menus/buttons/new_content.h"
#include "menus/gallery/hud_button_art_gallery_low_resolution.h"
#include "services/profiles/extras_unviewed_art_gallery_events.h"
#include "services/profiles/unlocked_art_gallery.h"

void JX_HudTextArtGallery::Describe(engine::Schema<JX_HudTextArtGallery>& schema) {
    schema.Extends<JX_HudText>()
        .Field("Page", &JX_HudTextArtGallery::Page)
        .Field("ElementInPage", &JX_HudTextArtGallery::ElementInPage)
        .Field("isLockedColor", &JX_HudTextArtGallery::isLockedColor);
}

void JX_HudTextArtGallery::OnAddedToHudManager() {
    JX_HudText::OnAddedToHudManager();
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Page 2, slot 3 has the index 2 * 6 + 3 = 15 in the profile.
    mLocked = !world.UnlockedArtGalleryHappened(UnlockedArtGallery{Place().Index()});
    isTouchable = !mLocked;
    textID = mLocked ? "unlocked_artgallery" : Place().Name();
    ShowBadge(Owner(), !mLocked && world.UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents{Place().Index()}));
}

void JX_HudTextArtGallery::OnRemovedFromHudManager() {
    JX_HudText::OnRemovedFromHudManager();
    ShowBadge(Owner(), false);
}

void JX_HudTextArtGallery::ChangeToCurrentLanguageFont() {
    JX_HudText::ChangeToCurrentLanguageFont();
    // Set after the base call, so that the locked colour is the one that remains.
    if (mLocked) SetTextColor(isLockedColor);
}

void JX_HudTextArtGallery::SetSelected(bool selected) {
    // A locked title skips the base's selection but still reaches the preview, which then shows
    // lockedMesh.
    if (!mLocked) JX_HudText::SetSelected(selected);
    if (selected) JX_HudButtonArtGalleryLowResolution::Instance->ShowLowRes(ElementInPage);
}

void JX_HudTextArtGallery::ApplyHudElementEffects() {
    JX_HudText::ApplyHudElementEffects();
    if (isElementPressDown()) JX_HudButtonArtGalleryLowResolution::Instance->ShowLowRes(ElementInPage);
    if (isElementPressUpAndFingerReleased()) JX_HudButtonArtGalleryLowResolution::Instance->ShowHighRes(ElementInPage);
}

void JX_HudTextArtGallery::SetUnviewed() {
    // The profile keeps the mark of a locked picture, so its badge can still appear once it is
    // unlocked.
    if (mLocked) return;
    JX_GameWorldManager::Instance->RemoveUnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents{Place().Index()});
    ShowBadge(Owner(), false);
}
