#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// The base of all that is seen: meshes, sprites and texts. Its shape is drawn once with each of its materials.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// It shows while it is enabled and its object is active.
    bool IsEnabled() const { return IsComponentEnabled(); }
    void SetEnabled(bool value) { SetComponentEnabled(value); }

    /// At least one.
    int MaterialCount() { return static_cast<int>(Materials().size()); }
    /// The material as it is; a change shows on all who share it. Never null.
    const MaterialPtr& SharedMaterial(int index = 0) { return Materials().at(index); }
    /// Null brings back a plain material.
    void SetSharedMaterial(MaterialPtr value, int index = 0);
    /// This renderer's own copy, made on first asking. Never null.
    const MaterialPtr& OwnMaterial(int index = 0);

    /// `_Color` of the first material; setting it makes that material the renderer's own.
    Color GetColor() { return SharedMaterial()->GetColor(); }
    void SetColor(Color value) { OwnMaterial()->SetColor(value); }
    void SetAlpha(float alpha) { OwnMaterial()->SetAlpha(alpha); }

    /// Both are right at once, whether or not anything is drawn.
    virtual Bounds LocalBounds() = 0;
    Bounds WorldBounds() { return LocalBounds().Transformed(ToWorld()); }

    void OnDraw(DrawQueue& queue) final;
    /// Adds its shapes to one camera's list.
    virtual void Submit(DrawList& list) = 0;

protected:
    virtual Mat4 ToWorld() { return Owner().WorldMatrix(); }
    virtual MaterialPtr PlainMaterial() { return std::make_shared<Material>(); }
    /// Folds the shorthand fields of data into the materials, and empties them.
    virtual void Settle();
    std::vector<MaterialPtr>& Materials();
    /// For Settle, which OwnMaterial would call again.
    const MaterialPtr& TakeOwnership(int index);

private:
    std::vector<MaterialPtr> materials;
    unsigned ownedBits = 0;

    MaterialPtr material;
    ShaderPtr shader;
    std::optional<Color> color;
};

}  // namespace engine
