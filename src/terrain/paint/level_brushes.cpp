/*
 * Holds one texture for each of five colours and picks among them by a switch. The textures are
 * required fields. Colours without a case, such as Black, give null, so a caller has to test the
 * result before it uses the texture.
 */
#include "terrain/paint/level_brushes.h"

#include "engine/graphics/texture.h"

void JX_LevelBrushes::Describe(engine::Schema<JX_LevelBrushes>& schema) {
    schema.Required("textureBlue", &JX_LevelBrushes::textureBlue)
        .Required("textureGreen", &JX_LevelBrushes::textureGreen)
        .Required("textureRed", &JX_LevelBrushes::textureRed)
        .Required("textureBrown", &JX_LevelBrushes::textureBrown)
        .Required("textureYellow", &JX_LevelBrushes::textureYellow);
}

std::shared_ptr<engine::Texture> JX_LevelBrushes::GetBrushTexture(TerrainColor color) const {
    switch (color) {
        case TerrainColor::Blue: return textureBlue;
        case TerrainColor::Green: return textureGreen;
        case TerrainColor::Red: return textureRed;
        case TerrainColor::Brown: return textureBrown;
        case TerrainColor::Yellow: return textureYellow;
        default: return nullptr;
    }
}
