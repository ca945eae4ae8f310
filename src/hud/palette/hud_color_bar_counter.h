#pragma once

#include "hud/palette/hud_color_bar.h"
#include "hud/palette/ink_meshes.h"

/// The paint that is left: the ink's picture, cut off at that height. It brightens while the brush takes.
class JX_HudColorBarCounter : public JX_HudColorBar {
public:
    static inline Ref<JX_HudColorBarCounter> Instance;

    static void Describe(engine::Schema<JX_HudColorBarCounter>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;

    void SetRemainingPainting(TerrainColor color, float fraction);
    void SetTextureCounter(TerrainColor color, bool touched, bool forceUpdate);

private:
    InkMeshes touchedTextures;
    InkMeshes untouchedTextures;
    bool isTouchedMeshActive = false;
    Vec2 eraserPositionOffset{6.25f, 6.25f};
    Vec2 defaultPositionOffset;
};
