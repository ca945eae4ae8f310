/*
 * Picks a random sprite frame on reset, then tints the materials of the object's direct children
 * black at a set alpha on every update after initialization.
 */
#include "level/ambient/apply_material_changes.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"

void JX_ApplyMaterialChanges::Describe(engine::Schema<JX_ApplyMaterialChanges>& schema) {
    schema.Extends<JX_Logic>().Field("alphaToGive", &JX_ApplyMaterialChanges::alphaToGive);
}

void JX_ApplyMaterialChanges::Reset() {
    JX_Logic::Reset();
    // The sprite component must be on this same object, as the result is used unchecked.
    GetComponent<JX_GraphicsSpriteWithMultipleAtlas>()->SetRandomFrame();
}

void JX_ApplyMaterialChanges::OnUpdate() {
    if (!IsInitialized()) return;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const auto renderer = Owner().Child(i)->GetComponent<engine::Renderer>();
        // The shared material is written, so whatever else uses it takes the tint too. Children
        // without a renderer are skipped.
        if (renderer) renderer->SharedMaterial()->SetColor(engine::kBlack.WithAlpha(alphaToGive));
    }
}
