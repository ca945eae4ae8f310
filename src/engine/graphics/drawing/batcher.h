#pragma once

#include <vector>

#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/drawing/render_device.h"

namespace engine {

struct DrawStats {
    int drawCalls = 0;
    double pixelsFilled = 0;  // exact for upright rectangles, close for the rest
};

/// Turns shapes into as few draw calls, over as few pixels, as their order allows. Colours travel in the vertices, so
/// neighbours share a call whenever their shader, texture and uniforms are equal.
class Batcher {
public:
    explicit Batcher(RenderDevice& target) : device(target) {}

    void SetViewport(PixelRect area) { viewport = Vec2(area.width, area.height); }
    void Add(const Shape& shape, const Mat4& toClip);
    void Flush();

    DrawStats stats;

private:
    void PlaceCorners(const Shape& shape, const Mat4& toClip, Color tint, Color added);
    bool IsLargeUprightQuad(const Mesh& mesh) const;
    void AddCovered(DrawState state, bool isOpaque);
    void AddPatches(std::span<const PixelRect> patches, const DrawState& state);
    void AddTriangles(std::span<const int> triangles, DrawState state);
    void Use(const DrawState& state);

    RenderDevice& device;
    Vec2 viewport;
    DrawState current;
    std::vector<Vertex> corners;  // of the shape being added
    std::vector<Vertex> batch;
};

}  // namespace engine
