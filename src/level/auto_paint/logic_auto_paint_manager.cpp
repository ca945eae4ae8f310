/*
 * Sorts the level's zones by whether the player has their ink, then answers for them when the
 * ground is painted or erased. A stamp passes through CheckAutoPaints, which flashes and marks a
 * permanent zone; RepaintMarkedAutoPaints later uses that mark to restore the erased cells.
 * InitializeLevel must run first in each level, as the lists hold references that turn null when
 * their zones are gone. Checkpoint flashing has its own flag, so stamps don't cancel it.
 */
#include "level/auto_paint/logic_auto_paint_manager.h"

#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"
#include "level/auto_paint/logic_auto_paint.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"

namespace {

// The void mode measures to the zone's centre, so a large zone can be out of sight with its edge
// close by.
bool IsInSightOfZezo(const JX_Quad& area) {
    const Vec3 zezo = JX_GameWorldManager::Instance->GetZezoPosition();
    switch (JX_GameWorldManager::Instance->GetCameraMode()) {
        case CameraMode::CameraVoid:
            return glm::distance(area.GetCenterPosition(), zezo) <
                   JX_BrushManager::Instance->flashAutoPaintOnVoidDistance;
        case CameraMode::CameraNormal:
            return area.Overlaps(JX_ScreenManager::Instance->CalculateScreenByPosition(zezo, true)->quad);
        default: return false;
    }
}

/// Visits the zones that still exist: between two levels the lists hold only dead ones.
template <class Visitor>
void ForEach(const std::vector<Ref<JX_LogicAutoPaint>>& zones, Visitor visit) {
    for (const Ref<JX_LogicAutoPaint> zone : zones) {
        if (zone) visit(*zone);
    }
}

}  // namespace

void JX_LogicAutoPaintManager::InitializeLevel() {
    levelPermanentAutoPaints.clear();
    levelNotPermanentAutoPaints.clear();
    for (const Ref<JX_LogicAutoPaint> zone : engine::FindComponents<JX_LogicAutoPaint>()) {
        // The choice is made once: an ink gained later moves no zone until the next call.
        const bool owned = JX_BrushManager::Instance->HasBrushColor(zone->GetColor());
        (owned ? levelNotPermanentAutoPaints : levelPermanentAutoPaints).push_back(zone);
    }
}

bool JX_LogicAutoPaintManager::CheckAutoPaints(TerrainColor paintingColor, const JX_Quad& paintQuad,
                                               TerrainColor& spritePaintingColor) {
    // Clearing first makes a zone flash only while the latest stamp checked touches it.
    SetAllAutoPaintsFlashing(false);
    for (const Ref<JX_LogicAutoPaint> zone : levelPermanentAutoPaints) {
        if (!zone || !zone->GetQuad().Overlaps(paintQuad)) continue;
        // The eraser may pass, for the zone is put back behind it.
        const bool erasing = paintingColor == TerrainColor::Black;
        zone->SetFlash(true);
        zone->markedForRepaint = erasing;
        spritePaintingColor = zone->GetColor();
        // Only the first zone hit is handled. A red stamp on it is refused, a black one let
        // through.
        return erasing;
    }
    return true;
}

void JX_LogicAutoPaintManager::SetAllAutoPaintsFlashing(bool flashing) {
    ForEach(levelPermanentAutoPaints, [&](JX_LogicAutoPaint& zone) { zone.SetFlash(flashing); });
}

bool JX_LogicAutoPaintManager::HasPermanentAutoPaints(Ref<JX_Terrain> terrain) const {
    return std::ranges::any_of(levelPermanentAutoPaints,
                               [&](Ref<JX_LogicAutoPaint> zone) { return zone && zone->IsOnTerrain(terrain); });
}

void JX_LogicAutoPaintManager::RepaintAutoPaintsOfTerrain(Ref<JX_Terrain> terrain,
                                                          const JX_Quad& totalRemovedPaintQuad) {
    const auto repaint = [&](JX_LogicAutoPaint& zone) {
        if (!zone.IsOnTerrain(terrain)) return;
        if (terrain->IsReaded()) {
            zone.RepaintPhysics(terrain, totalRemovedPaintQuad);
        } else {
            // For an unread piece the whole zone is queued again; the second argument lets it
            // accept such a piece.
            zone.PaintAutoPaint(false, true, false);
        }
    };
    ForEach(levelPermanentAutoPaints, repaint);
    ForEach(levelNotPermanentAutoPaints, repaint);
}

void JX_LogicAutoPaintManager::RepaintMarkedAutoPaints(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad) {
    ForEach(levelPermanentAutoPaints, [&](JX_LogicAutoPaint& zone) {
        // The terrain test comes first, so a call for another piece leaves the mark standing.
        if (zone.IsOnTerrain(terrain) && std::exchange(zone.markedForRepaint, false)) {
            zone.RepaintPhysics(terrain, totalRemovedPaintQuad);
        }
    });
}

void JX_LogicAutoPaintManager::UpdateCheckPointEffect() {
    ForEach(levelPermanentAutoPaints, [](JX_LogicAutoPaint& zone) {
        // The flag is only ever set here, so a zone that drops out of sight flashes until the
        // effect ends.
        if (IsInSightOfZezo(zone.GetQuad())) zone.SetFlashCheckpoint(true);
    });
}

void JX_LogicAutoPaintManager::EndCheckPointEffect() {
    ForEach(levelNotPermanentAutoPaints, [](JX_LogicAutoPaint& zone) { zone.PaintAutoPaint(true, false, false); });
    ForEach(levelPermanentAutoPaints, [](JX_LogicAutoPaint& zone) { zone.SetFlashCheckpoint(false); });
}
