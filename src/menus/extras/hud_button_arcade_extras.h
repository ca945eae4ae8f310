#pragma once

#include <string_view>

#include "hud/elements/hud_element_textured.h"

/// The picture of the minigame that was last touched.
class JX_HudButtonArcadeExtras : public JX_HudElementTextured {
public:
    static inline Ref<JX_HudButtonArcadeExtras> Instance;

    static void Describe(engine::Schema<JX_HudButtonArcadeExtras>& schema);

    void OnCreate() override { Instance = this; }

    /// An unknown name changes nothing.
    void SetArcadeGame(std::string_view name);

private:
    HudMesh CrawlaggarMesh, VaccumoreMesh, ShyphonithMesh, KlimethMesh, CustodissMesh;
};
