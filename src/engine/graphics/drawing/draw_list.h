#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/assets.h"
#include "engine/graphics/bounds.h"

namespace engine {

class Batcher;

/// One mesh in one material. What it points at must stay as it is until the list is drawn.
struct Shape {
    const Mesh* mesh;
    const Material* material;
    Texture* texture = nullptr;    // in place of the material's main one
    std::optional<Color> recolor;  // replaces the tint's hue and scales its alpha
};

/// The shapes that one camera sees, put in order from back to front.
class DrawList {
public:
    /// `forward` is the direction in which depth grows.
    void Begin(const Mat4& worldToClip, Vec3 forward, float pixelsPerWorldUnit);

    float PixelsPerUnit() const { return pixelsPerUnit; }
    bool Sees(const Bounds& bounds, const Mat4& toWorld) const;
    /// Drops a shape that is out of sight. Shapes at one depth are drawn in the order added.
    void Add(const Shape& shape, const Mat4& toWorld);

    void Draw(Batcher& batcher);

    template <class Visit>
    void ForEachShape(Visit visit) const {
        for (const Item& item : items) visit(item.shape);
    }

    template <class Visit>
    void ForEachPlaced(Visit visit) const {
        for (const Item& item : items) visit(item.shape, item.toClip);
    }

private:
    struct Item {
        Shape shape;
        Mat4 toClip;
    };

    struct Rank {
        double depth;
        std::size_t item;
    };

    std::optional<double> VisibleDepth(const Mesh& mesh, const Mat4& toWorld, const Mat4& toClip) const;

    Mat4 view;
    Vec3 depthAxis;
    float pixelsPerUnit = 1;
    std::vector<Item> items;
    std::vector<Rank> ranks;
};

}  // namespace engine
