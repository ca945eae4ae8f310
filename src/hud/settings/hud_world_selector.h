#pragma once

#include "hud/elements/hud_element_textured.h"

/// One of the dots that show which world the level selection is turned to.
class JX_HudWorldSelector : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudWorldSelector>& schema);

    using JX_HudElement::PlaceAt;
    void SetSelected(bool selected) { ChangeMesh(selected ? selectedMesh : nonSelectedMesh); }

    int world = 0;

private:
    HudMesh selectedMesh;
    HudMesh nonSelectedMesh;
};
