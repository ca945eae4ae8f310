/*
 * Offers a stamp to the level's creatures in list order, and the first to take it ends the search.
 * `InitializeLevel` has to fill the list first, as creatures are looked up nowhere else.
 */
#include "enemies/background/logic_backgorund_manager.h"

#include "enemies/background/logic_backgorund.h"
#include "framework/quad.h"
#include "terrain/paint/brush_manager.h"

void JX_LogicBackgorundManager::InitializeLevel() {
    levelBackgorunds = engine::FindComponents<JX_LogicBackgorund>();
}

void JX_LogicBackgorundManager::UpdateBackgorunds() {
    // Copied before the flag is cleared, so a swallow is still reported in the update where the
    // brush touches paintable ground again.
    hasActivatedBackGorundLastFrame = hasActivatedBackGorund;
    if (JX_BrushManager::Instance->HasTouchedPaintableLastFrame()) hasActivatedBackGorund = false;
}

bool JX_LogicBackgorundManager::CheckBackgorunds(TerrainColor paintingColor, const JX_Quad& paintQuad) {
    for (const auto creature : levelBackgorunds) {
        if (!creature || !creature->Takes(paintingColor, paintQuad)) continue;
        creature->AddRemovingQuad(paintQuad.GetCenterPosition(),
                                  JX_BrushManager::Instance->GetSelectedBrushTerrainColor());
        hasActivatedBackGorund = true;
        return true;
    }
    return false;
}

void JX_LogicBackgorundManager::RemovePossiblePaintings(Ref<JX_Screen> newScreen) {
    for (const auto creature : levelBackgorunds) {
        if (creature && creature->GetScreen() == newScreen) creature->SwallowPaintInRoom();
    }
}
