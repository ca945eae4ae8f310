/*
 * Shows one mesh while the control is activated and another while it is not.
 */
#include "hud/controls/hud_control.h"

void HudControl::Describe(engine::Schema<HudControl>& schema) {
    schema.Extends<JX_HudHideByAlpha>()
        .Required("normalMesh", &HudControl::normalMesh)
        .Required("foilMesh", &HudControl::foilMesh);
}

void HudControl::Initialize() {
    SetMesh(normalMesh);
    JX_HudHideByAlpha::Initialize();
}

void HudControl::Raise(float distance) {
    positionOffsetY += distance;
    clickQuadOffsetBottom += distance;
}

void HudControl::SetFoil(bool foil) {
    // The exchange stores the new state and yields the old one, so a repeated state does not
    // change the mesh again.
    if (std::exchange(isFoil, foil) != foil) ChangeMesh(foil ? foilMesh : normalMesh);
}
