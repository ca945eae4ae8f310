/*
 * Draws the remaining paint by cutting the ink's full picture down to a fraction of its height.
 * SetTextureCounter picks the touched or the untouched picture and SetRemainingPainting rebuilds
 * the mesh from it, so the flag has to be set before the cut.
 */
#include "hud/palette/hud_color_bar_counter.h"

#include "engine/graphics/mesh_renderer.h"
#include "terrain/paint/brush_manager.h"

namespace {

/// Makes `level` the lower part of a quad, whose corners run counter-clockwise from the lower left.
void CutOff(engine::Mesh& level, const engine::Mesh& full, float fraction) {
    // Vertex 2 is the corner opposite vertex 0. Corners and texture coordinates are cut by the
    // same fraction, so the picture is cropped and not squashed: from y = -2 to 2, a fraction of
    // 0.25 puts the top at -1.
    const auto upTo = [&](Vec2 low, Vec2 high) { return Vec2(high.x, engine::Lerp(low.y, high.y, fraction)); };
    const Vec2 corner = full.Vertices()[0];
    const Vec2 uv = full.Uvs()[0];
    level.Clear();
    level.AddQuad(corner, upTo(corner, full.Vertices()[2]), uv, upTo(uv, full.Uvs()[2]));
    level.picture = full.picture;
    level.twoFaced = full.twoFaced;
}

}  // namespace

void JX_HudColorBarCounter::Describe(engine::Schema<JX_HudColorBarCounter>& schema) {
    schema.Extends<JX_HudColorBar>()
        .Field("touchedTextures", &JX_HudColorBarCounter::touchedTextures)
        .Field("untouchedTextures", &JX_HudColorBarCounter::untouchedTextures)
        .Field("eraserPositionOffset", &JX_HudColorBarCounter::eraserPositionOffset);
}

void JX_HudColorBarCounter::Initialize() {
    // Saved because SetRemainingPainting overwrites the offsets when the eraser is chosen.
    defaultPositionOffset = {positionOffsetX, positionOffsetY};
    JX_HudColorBar::Initialize();
}

void JX_HudColorBarCounter::SetRemainingPainting(TerrainColor color, float fraction) {
    const HudMesh full = (isTouchedMeshActive ? touchedTextures : untouchedTextures).Of(color);
    // An ink without a picture leaves the former mesh and offsets in place.
    if (!isAddedToHudManager || !full) return;
    CutOff(GetComponent<engine::MeshRenderer>()->OwnMesh(), *full, fraction);

    // Aligned by its full size, the bar keeps its foot in place as it drains.
    meshDimensions = full->GetBounds().Size();
    const Vec2 offset = color == TerrainColor::Black ? eraserPositionOffset : defaultPositionOffset;
    positionOffsetX = offset.x;
    positionOffsetY = offset.y;
}

void JX_HudColorBarCounter::SetTextureCounter(TerrainColor color, bool touched, bool forceUpdate) {
    // The idle palette asks at each update, so an unchanged flag builds no new mesh. A new colour
    // needs forceUpdate, since the flag may be the same as before.
    if (std::exchange(isTouchedMeshActive, touched) == touched && !forceUpdate) return;
    const bool isEraser = color == TerrainColor::Black;
    SetRemainingPainting(color, isEraser ? 1 : JX_BrushManager::Instance->GetRemainingPaintingPercentage());
}
