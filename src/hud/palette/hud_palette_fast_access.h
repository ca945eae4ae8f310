#pragma once

#include "hud/palette/hud_color.h"
#include "hud/palette/ink_meshes.h"

/// The small ball that swaps between the eraser and the last ink. It takes presses before it is seen, so a double tap
/// on the palette swaps without opening it.
class JX_HudPaletteFastAccess : public JX_HudColor {
public:
    static inline Ref<JX_HudPaletteFastAccess> Instance;

    static void Describe(engine::Schema<JX_HudPaletteFastAccess>& schema);

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void ApplyHudElementEffects() override;

    void UpdateColor();

private:
    InkMeshes textures;
};
