/*
 * Hands out meshes of one colour that share one material, and reuses an empty mesh before it gets
 * another. Entries in `paints` can be null, so the searches test for that.
 */
#include "terrain/paint/paint_group.h"

#include "engine/graphics/material.h"
#include "terrain/paint/brush_manager.h"

JX_PaintGroup::JX_PaintGroup(TerrainColor color, std::shared_ptr<engine::Material> material,
                             engine::Template paintTemplate, float removingDistance)
    : color(color),
      paintMaterial(std::move(material)),
      paintTemplate(std::move(paintTemplate)),
      removingDistance(removingDistance) {}

Ref<JX_Paint> JX_PaintGroup::FindEmptySlotOrCreateNewPaint() {
    const auto empty = std::ranges::find_if(paints, [](Ref<JX_Paint> paint) { return paint && paint->IsEmpty(); });
    // A reused mesh already has its colour and material, so it skips the setup below.
    if (empty != paints.end()) return currentPaint = *empty;

    currentPaint =
        paintTemplate ? JX_Paint::Create(paintTemplate) : JX_BrushManager::Instance->GetPaintFromPoolOrCreateNewOne();
    currentPaint->Initialize(color, removingDistance);
    currentPaint->SetMaterial(paintMaterial);
    return paints.emplace_back(currentPaint);
}

engine::Material& JX_PaintGroup::OwnMaterial() {
    // Only the first call clones. Meshes already in use are switched to the clone, and later ones
    // receive it through paintMaterial.
    if (!std::exchange(ownsMaterial, true)) {
        paintMaterial = paintMaterial->Clone();
        for (const Ref<JX_Paint> paint : paints) {
            if (paint) paint->SetMaterial(paintMaterial);
        }
    }
    return *paintMaterial;
}

bool JX_PaintGroup::IsEmpty() const {
    return std::ranges::all_of(paints, [](Ref<JX_Paint> paint) { return !paint || paint->IsEmpty(); });
}

void JX_PaintGroup::DeletePaintings() {
    // Null entries go first, so the loop needs no test. The emptied meshes stay listed for reuse.
    std::erase(paints, Ref<JX_Paint>());
    for (const Ref<JX_Paint> paint : paints) paint->ClearGeometry();
    currentPaint = nullptr;
}
