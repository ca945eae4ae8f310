#pragma once

#include <array>

#include "hud/elements/hud_button.h"
#include "menus/gallery/gallery_place.h"

class JX_HudTextArtGallery;

/// The gallery's preview, which also runs the gallery: it turns the pages, and swaps them for a picture at full size.
class JX_HudButtonArtGalleryLowResolution : public JX_HudButton {
public:
    static inline Ref<JX_HudButtonArtGalleryLowResolution> Instance;

    static void Describe(engine::Schema<JX_HudButtonArtGalleryLowResolution>& schema);

    void OnCreate() override { Instance = this; }
    void SetScale() override { Owner().SetLocalScale({previewScale, previewScale, 1}); }
    void SetTouched(bool /*touched*/) override {}
    void SetSelected(bool /*selected*/) override {}
    void ApplyHudElementEffects() override;

    void Init() { OpenPage(0); }
    void NextPage() { OpenPage(current.page + 1); }
    void PreviousPage() { OpenPage(current.page - 1); }
    /// Both count as viewing the picture. A locked one is never shown.
    void ShowLowRes(int slot);
    void ShowHighRes(int slot);
    void HideHighRes();
    void RemoveAllHudElements() const;

private:
    Vec2 Size() const override { return meshDimensions * previewScale; }
    void OpenPage(int page);
    void AddPageHudElements() const;
    void RemovePageHudElements() const;
    Ref<JX_HudTextArtGallery> CurrentTitle() const;

    std::array<std::array<HudMesh, kPicturesPerPage>, kGalleryPages> galleryPages;
    HudMesh lockedMesh;
    float previewScale = 0.5f;
    GalleryPlace current;
};
