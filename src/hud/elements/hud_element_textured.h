#pragma once

#include "engine/graphics/mesh.h"
#include "hud/elements/hud_element.h"

/// One look of an element: a picture, centred and measured in HUD units.
using HudMesh = engine::MeshPtr;

namespace hud {

/// The colour that draws a fader's material with that opacity.
constexpr Color FaderColor(float opacity) {
    return {0, 0, 0, 1 - opacity};
}

}  // namespace hud

/// An element that shows a mesh, whose bounds are its size.
class JX_HudElementTextured : public JX_HudElement {
public:
    static void Describe(engine::Schema<JX_HudElementTextured>& schema);

    void Initialize() override;
    void OnAddedToHudManager() override { SetDrawn(true); }
    void OnRemovedFromHudManager() override { SetDrawn(false); }
    void Show() override;
    void Hide() override;
    void SetScale() override;
    void Sync(Ref<JX_HudElement> source) override;

    virtual Vec2 CalculateMeshDimensions() const;
    HudMesh GetMesh() const;
    /// Swaps the mesh and leaves the element's size as it was.
    void SetMesh(HudMesh mesh);
    /// Swaps the mesh and, if there is one, takes its size.
    void ChangeMesh(const HudMesh& mesh);

protected:
    Vec2 Size() const override { return meshDimensions; }
    engine::Material& GetMaterial(bool shared) const;

    Vec2 meshDimensions;
    bool fixedScale = true;
};
