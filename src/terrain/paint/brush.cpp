/*
 * Ties a paint colour to its materials and swaps the world's sheet in and out of the brush
 * material.
 */
#include "terrain/paint/brush.h"

#include "engine/graphics/material.h"
#include "terrain/paint/level_brushes.h"

void JX_Brush::Describe(engine::Schema<JX_Brush>& schema) {
    schema.Field("paintColor", &JX_Brush::paintColor)
        .Field("brushMaterial", &JX_Brush::brushMaterial)
        .Field("borderMaterial", &JX_Brush::borderMaterial)
        .Rule("an ink needs both materials", [](const JX_Brush& brush) {
            // The eraser passes without materials, which is why the two methods below test
            // brushMaterial first.
            return brush.paintColor == TerrainColor::Black || (brush.brushMaterial && brush.borderMaterial);
        });
}

void JX_Brush::SetLevelBrushTexture(const JX_LevelBrushes& levelBrushes) {
    if (brushMaterial) brushMaterial->SetTexture(levelBrushes.GetBrushTexture(paintColor));
}

void JX_Brush::ReleaseBrushMaterial() {
    if (brushMaterial) brushMaterial->SetTexture(nullptr);
}
