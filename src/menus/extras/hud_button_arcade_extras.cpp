/*
 * Shows the picture of a minigame by swapping its own mesh for the one that goes with the given
 * name.
 */
#include "menus/extras/hud_button_arcade_extras.h"

void JX_HudButtonArcadeExtras::Describe(engine::Schema<JX_HudButtonArcadeExtras>& schema) {
    using Self = JX_HudButtonArcadeExtras;
    schema.Extends<JX_HudElementTextured>()
        .Required("CrawlaggarMesh", &Self::CrawlaggarMesh)
        .Required("VaccumoreMesh", &Self::VaccumoreMesh)
        .Required("ShyphonithMesh", &Self::ShyphonithMesh)
        .Required("KlimethMesh", &Self::KlimethMesh)
        .Required("CustodissMesh", &Self::CustodissMesh);
}

// The match is exact, capitals included. A further minigame needs a mesh field, an entry in
// Describe and a line here, or the previous picture stays.
void JX_HudButtonArcadeExtras::SetArcadeGame(std::string_view name) {
    if (name == "Crawlaggar") SetMesh(CrawlaggarMesh);
    if (name == "Vaccumore") SetMesh(VaccumoreMesh);
    if (name == "Shyphonith") SetMesh(ShyphonithMesh);
    if (name == "Klimeth") SetMesh(KlimethMesh);
    if (name == "Custodiss") SetMesh(CustodissMesh);
}
