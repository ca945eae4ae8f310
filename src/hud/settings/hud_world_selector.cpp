/*
 * Registers the dot's world number as an ordinary field and its two meshes as required ones, since
 * SetSelected switches between them.
 */
#include "hud/settings/hud_world_selector.h"

void JX_HudWorldSelector::Describe(engine::Schema<JX_HudWorldSelector>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Field("world", &JX_HudWorldSelector::world)
        .Required("selectedMesh", &JX_HudWorldSelector::selectedMesh)
        .Required("nonSelectedMesh", &JX_HudWorldSelector::nonSelectedMesh);
}
