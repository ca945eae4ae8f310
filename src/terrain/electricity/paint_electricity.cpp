/*
 * Draws a wire as a string of square links with a flickering texture, and uses those same squares
 * to tell whether the wire has been cut. The path is laid once as quads; each update then only
 * shifts the texture. A cut is found by testing the corners of the quads against an area, and a
 * drawing that is found cut is emptied, so later checks find nothing.
 */
#include "terrain/electricity/paint_electricity.h"

#include "engine/graphics/renderer.h"

namespace {

constexpr float kDepthPerCell = 1e-5f;
constexpr float kCrackleFramesPerSecond = 14;
/// Where the links lie between an end of the wire and its device.
constexpr std::array kLeadFractions{0.3f, 0.7f};

Vec2 Jitter(float range) {
    return Vec2{engine::RandomValue() - 0.5f, engine::RandomValue() - 0.5f} * range;
}

bool HasCornerInside(const PaintRect& rect, const JX_Quad& area) {
    return std::ranges::any_of(rect.Corners(), [&](Vec2 corner) { return area.IsPointInsideQuad(corner); });
}

}  // namespace

void JX_PaintElectricity::Describe(engine::Schema<JX_PaintElectricity>& schema) {
    schema.Field("quadSize", &JX_PaintElectricity::quadSize)
        .Field("quadPositionRandomize", &JX_PaintElectricity::quadPositionRandomize);
}

/// The material's picture is a strip of frames, each as wide as its tiling.
void JX_PaintElectricity::OnUpdate() {
    if (IsEmpty()) return;
    engine::Material& material = *GetComponent<engine::Renderer>()->SharedMaterial();
    // Rounding down holds each frame for a fourteenth of a second. With a tiling of 0.25, frame 5
    // gives fract(1.25), an offset of 0.25.
    const float frame = std::floor(engine::GameTime() * kCrackleFramesPerSecond);
    material.SetTextureOffset({glm::fract(frame * material.TextureScale().x), 0});
}

void JX_PaintElectricity::SetElectricityPath(std::span<const TerrainPosition> path, Vec2 recieverPos, Vec2 generatorPos,
                                             float zElectricityPosition) {
    if (path.empty()) return;
    float z = zElectricityPosition;
    const auto addLead = [&](TerrainPosition end, Vec2 device) {
        for (const float fraction : kLeadFractions) AddLink(engine::Lerp(end.WorldPosition(), device, fraction), z);
    };

    addLead(path.front(), recieverPos);
    std::optional<Vec2> lastLink;
    for (const TerrainPosition cell : path) {
        const Vec2 link = cell.WorldPosition() + Jitter(quadPositionRandomize);
        AddLink(link, z);
        // A further link halfway to the previous one fills the gap between two cells; the first
        // cell has no previous one.
        if (lastLink) AddLink((link + *lastLink) / 2.0f + Jitter(1), z);
        lastLink = link;
        z += kDepthPerCell;
    }
    addLead(path.back(), generatorPos);
}

void JX_PaintElectricity::AddLink(Vec2 center, float z) {
    AddQuad({.rect = PaintRect::Around(center, Vec2(quadSize))}, z);
}

bool JX_PaintElectricity::CheckIfPathHasBeenDisconnected(const JX_Quad& nonYellowQuad) {
    return DisconnectIfAnyQuad(true, nonYellowQuad);
}

bool JX_PaintElectricity::CheckIfPathHasBeenDisconnectedOutside(const JX_Quad& nonYellowQuad) {
    return DisconnectIfAnyQuad(false, nonYellowQuad);
}

// With true, one corner inside the area is enough for a cut. With false, a quad counts only when
// all four of its corners lie outside.
bool JX_PaintElectricity::DisconnectIfAnyQuad(bool hasCornerInside, const JX_Quad& area) {
    const bool isCut = std::ranges::any_of(
        Quads(), [&](const Quad& quad) { return HasCornerInside(quad.rect, area) == hasCornerInside; });
    if (isCut) ClearGeometry();
    return isCut;
}
