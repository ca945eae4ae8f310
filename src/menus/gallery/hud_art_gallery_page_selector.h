/*
 * Dots swap between two meshes, and a row with one dot per gallery page tells each whether its
 * page is open. The gallery reaches the row through Instance, so the row must be created before a
 * page is opened.
 */
#pragma once

#include <array>

#include "hud/elements/hud_element_textured.h"
#include "menus/gallery/gallery_place.h"

/// One of the dots that show which page is open.
class JX_HudArtGalleryPageSelector : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudArtGalleryPageSelector>& schema);

    void SetSelected(bool selected) { ChangeMesh(selected ? selectedMesh : nonSelectedMesh); }

private:
    HudMesh selectedMesh;
    HudMesh nonSelectedMesh;
};

/// The gallery's row of them.
class JX_HudArtGallerySelectorPages : public engine::Component {
public:
    static inline Ref<JX_HudArtGallerySelectorPages> Instance;

    static void Describe(engine::Schema<JX_HudArtGallerySelectorPages>& schema);

    void OnCreate() override { Instance = this; }
    void HasChangedPage(int page);

private:
    // Indexed by page from 0, so the data must list the dots in page order.
    std::array<Ref<JX_HudArtGalleryPageSelector>, kGalleryPages> mPages;
};
