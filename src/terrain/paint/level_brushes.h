#pragma once

#include <memory>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

namespace engine {
class Texture;
}

/// The sheets of dabs with which one world's inks are laid.
class JX_LevelBrushes : public engine::Component {
public:
    static void Describe(engine::Schema<JX_LevelBrushes>& schema);

    /// Null for a colour that is no ink.
    std::shared_ptr<engine::Texture> GetBrushTexture(TerrainColor color) const;

private:
    std::shared_ptr<engine::Texture> textureBlue;
    std::shared_ptr<engine::Texture> textureGreen;
    std::shared_ptr<engine::Texture> textureRed;
    std::shared_ptr<engine::Texture> textureBrown;
    std::shared_ptr<engine::Texture> textureYellow;
};
