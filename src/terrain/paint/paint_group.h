#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "terrain/paint/paint.h"

/// A painter's meshes of one colour and one material. It takes them from the brush manager's pool, or makes them from
/// a template of its own, and keeps them until the level ends.
class JX_PaintGroup {
public:
    JX_PaintGroup(TerrainColor color, std::shared_ptr<engine::Material> material, engine::Template paintTemplate,
                  float removingDistance);

    /// The mesh that receives quads, if there is one.
    Ref<JX_Paint> GetCurrentPaint() const { return currentPaint; }
    void EndCurrentPaint() { currentPaint = nullptr; }
    /// Makes an empty mesh the current one.
    Ref<JX_Paint> FindEmptySlotOrCreateNewPaint();
    /// The material, first copied so that a change shows on this group alone.
    engine::Material& OwnMaterial();
    bool IsEmpty() const;
    void DeletePaintings();

private:
    TerrainColor color;
    std::shared_ptr<engine::Material> paintMaterial;
    bool ownsMaterial = false;
    engine::Template paintTemplate;
    float removingDistance;
    std::vector<Ref<JX_Paint>> paints;
    Ref<JX_Paint> currentPaint;
};
