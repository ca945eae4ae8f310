/*
 * Decides whether paint may land on a quad, tracks the check point that is wiping paintings, and
 * steps through the inks of the palette. CheckPaintingStuff asks the backgrounds, the auto paints
 * and the wiping check point in turn. StartCheckPointEffect and EndCheckPointEffect maintain the
 * state that the last of these tests reads. The palette methods walk kInks and use the recorded
 * game events to decide where to wrap around.
 */
#include <algorithm>
#include <array>

#include "enemies/background/logic_backgorund_manager.h"
#include "framework/graphics/game_colors.h"
#include "framework/quad.h"
#include "framework/world/game_world_manager.h"
#include "hud/palette/hud_palette.h"
#include "level/auto_paint/logic_auto_paint_manager.h"
#include "level/flow/logic_check_point.h"
#include "services/profiles/game_event.h"

namespace {

// An ink counts as found once its event has happened in the profile.
struct Ink {
    TerrainColor color;
    GameEvent found;
};

/// In the order of the worlds that teach them, which is also their order on the palette.
constexpr std::array<Ink, 5> kInks{{{TerrainColor::Blue, GameEvent::GetBlueColor},
                                    {TerrainColor::Green, GameEvent::GetGreenColor},
                                    {TerrainColor::Brown, GameEvent::GetBrownColor},
                                    {TerrainColor::Red, GameEvent::GetRedColor},
                                    {TerrainColor::Yellow, GameEvent::GetYellowColor}}};

}  // namespace

// Returns true if the quad may be painted. The first refusal ends the check, so the later parties
// are not asked. With ignoreAutoPaints set, spritePaintingColor keeps the value that the caller
// gave it.
bool JX_GameWorldManager::CheckPaintingStuff(TerrainColor paintingColor, const JX_Quad& paintQuad,
                                             bool ignoreAutoPaints, TerrainColor& spritePaintingColor,
                                             bool ignoreBackgorunds) {
    // Black is never offered to the backgrounds.
    const bool canBeSwallowed = paintingColor != TerrainColor::Black && !ignoreBackgorunds;
    if (canBeSwallowed && backGorundManager->CheckBackgorunds(paintingColor, paintQuad)) return false;
    if (!ignoreAutoPaints && !autoPaintManager->CheckAutoPaints(paintingColor, paintQuad, spritePaintingColor)) {
        return false;
    }
    // Outside a wipe, a quad that has come this far is accepted. The check point is only
    // dereferenced once it is known to exist.
    return !IsPerformingCheckPointRemoveAllPaintings() ||
           checkPointPerformingRemoveAllPaintings->CanPaintQuadWhenRemovingAllPaintings(paintQuad);
}

bool JX_GameWorldManager::IsPerformingCheckPointRemoveAllPaintings() const {
    // A level can end in the middle of a wipe.
    return checkPointIsPerformingRemovingAllPaintings && checkPointPerformingRemoveAllPaintings;
}

// Only one wipe is tracked: a second start replaces the id and the check point of the first.
void JX_GameWorldManager::StartCheckPointEffect(int checkPointId, Ref<JX_LogicCheckPoint> checkPoint) {
    checkPointIsPerformingRemovingAllPaintings = true;
    checkPointPerformingAllPaintingsId = checkPointId;
    checkPointPerformingRemoveAllPaintings = checkPoint;
    autoPaintManager->StartCheckPointEffect();
}

void JX_GameWorldManager::UpdateCheckPointEffect() {
    autoPaintManager->UpdateCheckPointEffect();
}

void JX_GameWorldManager::EndCheckPointEffect(int checkPointId) {
    // An end that belongs to a replaced wipe must not stop the newer one. If 3 starts and then 5,
    // the end of 3 leaves the flag set until 5 ends.
    if (checkPointId == checkPointPerformingAllPaintingsId) checkPointIsPerformingRemovingAllPaintings = false;
    autoPaintManager->EndCheckPointEffect();
}

void JX_GameWorldManager::RepaintAutoPaintsOfTerrain(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad) {
    autoPaintManager->RepaintAutoPaintsOfTerrain(terrain, totalRemovedPaintQuad);
}

void JX_GameWorldManager::RepaintMarkedAutoPaints(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad) {
    autoPaintManager->RepaintMarkedAutoPaints(terrain, totalRemovedPaintQuad);
}

bool JX_GameWorldManager::HasPermanentAutoPaints(Ref<JX_Terrain> terrain) const {
    return autoPaintManager->HasPermanentAutoPaints(terrain);
}

void JX_GameWorldManager::SetAllAutoPaintsFlashing(bool flashing) {
    autoPaintManager->SetAllAutoPaintsFlashing(flashing);
}

bool JX_GameWorldManager::HasActivatedBackGorundsLastFrame() const {
    return backGorundManager->HasActivatedBackGorundsLastFrame();
}

void JX_GameWorldManager::UpdateBackGorunds() {
    backGorundManager->UpdateBackgorunds();
}

TerrainColor JX_GameWorldManager::GetWorldColor() const {
    return JX_GameColors::InkOfWorld(GetWorld());
}

Color JX_GameWorldManager::GetZezoAuraColor(TerrainColor color) const {
    return gameColors->GetZezoAuraColor(GetWorld(), color);
}

Color JX_GameWorldManager::GetWorldAssetColor() const {
    return gameColors->GetAssetColor(GetWorld());
}

Color JX_GameWorldManager::GetAssetColor(TerrainColor color) const {
    return gameColors->GetAssetColor(color);
}

// Only the direct neighbour is examined, which relies on inks being found in the order of kInks.
// With Blue and Green found, Blue leads to Green, and Green leads back to Blue because Brown is
// still missing.
TerrainColor JX_GameWorldManager::GetNextColor() const {
    const auto& palette = *JX_HudPalette::Instance;
    if (palette.GetCurrentColor() == TerrainColor::Black) return palette.GetLastColor();
    const auto chosen = std::ranges::find(kInks, palette.GetCurrentColor(), &Ink::color);
    // A color that is not in the table has no neighbour and stays selected.
    if (chosen == kInks.end()) return palette.GetCurrentColor();

    const auto next = chosen + 1;
    // The end test comes first, because after Yellow there is no entry to read.
    return next != kInks.end() && EventHappened(next->found) ? next->color : TerrainColor::Blue;
}

TerrainColor JX_GameWorldManager::GetPreviousColor() const {
    const auto& palette = *JX_HudPalette::Instance;
    if (palette.GetCurrentColor() == TerrainColor::Black) return palette.GetLastColor();
    const auto chosen = std::ranges::find(kInks, palette.GetCurrentColor(), &Ink::color);
    if (chosen == kInks.end()) return palette.GetCurrentColor();
    // The ink before is returned without asking for its event; as inks are found in order, it is
    // taken to be there already.
    if (chosen != kInks.begin()) return (chosen - 1)->color;

    // Going back from Blue wraps to the last ink found, so the search runs from Yellow downwards.
    // With Blue, Green and Brown found, it passes Yellow and Red and stops at Brown.
    const auto newest =
        std::find_if(kInks.rbegin(), kInks.rend(), [this](Ink ink) { return EventHappened(ink.found); });
    return newest != kInks.rend() ? newest->color : TerrainColor::Blue;
}
