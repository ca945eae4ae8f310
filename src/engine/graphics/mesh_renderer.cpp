/*
 * Draws a mesh once with each material. The data's `picture` and `size` are folded in by Settle
 * when the mesh or the materials are first asked for, not on loading.
 */
#include "engine/graphics/mesh_renderer.h"

#include <utility>

#include "engine/data/schema.h"
#include "engine/graphics/drawing/draw_list.h"

namespace engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("picture", &MeshRenderer::picture)
        .Field("size", &MeshRenderer::size);
}

const MeshPtr& MeshRenderer::GetMesh() {
    Settle();
    return mesh;
}

void MeshRenderer::SetMesh(MeshPtr value) {
    // GetMesh settles first, so a waiting `size` cannot replace the new mesh later. Ownership
    // lasts only if the same mesh is set again.
    ownsMesh &= value == GetMesh();
    mesh = std::move(value);
}

Mesh& MeshRenderer::OwnMesh() {
    if (!ownsMesh) mesh = GetMesh() ? mesh->Clone() : std::make_shared<Mesh>();
    ownsMesh = true;
    return *mesh;
}

Bounds MeshRenderer::LocalBounds() {
    return GetMesh() ? mesh->GetBounds() : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!GetMesh()) return;
    const Mat4 toWorld = ToWorld();
    for (const MaterialPtr& each : Materials()) list.Add({mesh.get(), each.get(), mesh->picture.get()}, toWorld);
}

Mat4 MeshRenderer::ToWorld() {
    Mat4 toWorld = Owner().WorldMatrix();
    // A half turn about y points both x and z backwards; negating the x column restores x, so the
    // picture is not mirrored.
    if (GetMesh() && mesh->twoFaced && (Owner().Rotation() * Vec3(0, 0, 1)).z < 0) toWorld[0] = -toWorld[0];
    return toWorld;
}

void MeshRenderer::Settle() {
    Renderer::Settle();
    // Comes before the picture, which makes a quad of its natural size only if there is still no
    // mesh.
    if (size) mesh = Mesh::Quad(*std::exchange(size, std::nullopt));
    if (!picture) return;
    if (!mesh) mesh = Mesh::Quad(picture->NaturalSize());
    TakeOwnership(0)->SetTexture(std::exchange(picture, nullptr));
}

}  // namespace engine
