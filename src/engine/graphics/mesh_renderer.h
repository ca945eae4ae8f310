#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// Shows a mesh. In data, `picture` and `size` stand for a centred quad.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    /// May be null, and may be shared with other renderers.
    const MeshPtr& GetMesh();
    void SetMesh(MeshPtr value);
    /// A mesh to build or change: a copy of the shared one, or an empty one, made on first asking.
    Mesh& OwnMesh();

    Bounds LocalBounds() override;
    void Submit(DrawList& list) override;

private:
    Mat4 ToWorld() override;
    void Settle() override;

    MeshPtr mesh;
    bool ownsMesh = false;

    TexturePtr picture;
    std::optional<Vec2> size;
};

}  // namespace engine
