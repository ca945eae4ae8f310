#pragma once

#include <memory>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

namespace engine {
class Material;
}
class JX_LevelBrushes;

/// One ink, or the eraser, and the materials that show it. The eraser has none.
class JX_Brush : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Brush>& schema);

    void SetLevelBrushTexture(const JX_LevelBrushes& levelBrushes);
    void ReleaseBrushMaterial();

    const std::shared_ptr<engine::Material>& GetMaterial() const { return brushMaterial; }
    const std::shared_ptr<engine::Material>& GetBorderMaterial() const { return borderMaterial; }

    TerrainColor paintColor = TerrainColor::Black;

private:
    std::shared_ptr<engine::Material> brushMaterial;
    std::shared_ptr<engine::Material> borderMaterial;
};
