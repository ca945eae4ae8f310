#pragma once

#include "hud/elements/hud_text.h"
#include "menus/gallery/gallery_place.h"

/// A picture's title. Holding it previews the picture, and a tap shows it at full size.
class JX_HudTextArtGallery : public JX_HudText {
public:
    static void Describe(engine::Schema<JX_HudTextArtGallery>& schema);

    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void ChangeToCurrentLanguageFont() override;
    void SetSelected(bool selected) override;
    void ApplyHudElementEffects() override;

    bool IsLocked() const { return mLocked; }
    /// Takes the mark of a new picture off the title and out of the profile, unless the picture is locked.
    void SetUnviewed();

private:
    GalleryPlace Place() const { return {Page, ElementInPage}; }

    int Page = 0;
    int ElementInPage = 0;
    Color isLockedColor{0.21875f, 0.21875f, 0.21875f};
    bool mLocked = true;
};
