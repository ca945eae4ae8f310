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
/// shapes share a call whenever their shader, texture and uniforms are equal. A shape may join a call that began before
/// others, as long as it covers no pixel that those others cover: blending then gives the same picture. What a solid
/// part of a large quad covers is not drawn beneath it.
class Batcher {
public:
    explicit Batcher(RenderDevice& target) : device(target) {}

    /// Flush before a new pass: what is waiting is measured in the pixels of the last viewport.
    void SetViewport(PixelRect area) { viewport = Vec2(area.width, area.height); }
    void Add(const Shape& shape, const Mat4& toClip);
    /// Notes what the shape, drawn after all that is added before the next flush, is sure to hide: it is then left out.
    void AddLaterCover(const Shape& shape, const Mat4& toClip);
    void ForgetLaterCovers() { laterCovers.clear(); }
    /// Draws all that is waiting.
    void Flush();

    DrawStats stats;

private:
    /// The pixels whose centres a piece of a frame may cover, both ends included.
    struct Area {
        int left;
        int bottom;
        int right;
        int top;

        bool Overlaps(const Area& other) const;
        Area Joined(const Area& other) const;
    };

    /// What one shape adds to a batch.
    struct Piece {
        Area area;
        std::size_t end;  // of its vertices
        bool isCovered;   // made of upright quads, six vertices each
    };

    /// The pixels that a quad drawn without blending replaces, and when it is drawn.
    struct Cover {
        Area area;
        std::size_t batch;
        std::size_t piece;
    };

    /// Triangles that are yet to be drawn in one call.
    struct Batch {
        DrawState state;
        bool keepsOneColour = false;  // holds the cut-down parts of large quads
        bool isOneColour = false;     // every vertex has the first one's tint, and nothing added
        std::vector<Vertex> vertices;
        std::vector<Piece> pieces;
        Area bounds{};

        bool Overlaps(const Area& area) const;
    };

    void PlaceCorners(const Shape& shape, const Mat4& toClip, Color tint, Color added);
    bool IsLargeUprightQuad(const Mesh& mesh) const;
    void AddCovered(DrawState state, bool isOpaque);
    void AddSolidQuad(DrawState state);
    void AddPatches(std::span<const PixelRect> patches, const DrawState& state);
    void AddTriangles(std::span<const int> triangles, DrawState state);
    /// Moves the piece into the latest batch that it may join, or into a new one after all others.
    void Place(const DrawState& state, bool isCovered);
    bool Joins(const Batch& batch, const DrawState& state, bool isCovered) const;
    /// Whether every vertex of the piece has that one's colour, with nothing added.
    bool IsOneColour(const Vertex& first) const;
    Area AreaOf(std::span<const Vertex> vertices) const;
    void Draw(const Batch& batch);
    /// Leaves out what a quad that is drawn later without blending will cover.
    void DropHidden();
    void AddUnhidden(const Vertex* quad, std::size_t batch, std::size_t piece);
    bool IsHidden(const Area& area, std::size_t batch, std::size_t piece) const;
    Area PixelsReplacedBy(const Vertex* quad) const;
    bool IsWholeViewport(const Area& area) const;

    RenderDevice& device;
    Vec2 viewport;
    std::vector<Vertex> corners;  // of the shape being added
    std::vector<Vertex> piece;    // the triangles of it that go into one call
    std::vector<Batch> batches;   // in the order in which they are to be drawn; some past `waiting` are spare
    std::size_t waiting = 0;
    std::vector<Cover> covers;
    std::vector<Area> laterCovers;
    std::vector<Vertex> kept;
    std::vector<std::pair<Vec2, Vec2>> parts;  // of a quad, as its lowest and highest corner in clip space
};

}  // namespace engine
