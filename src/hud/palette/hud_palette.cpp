/*
 * Holds the palette's inks and the choice among them, and keeps the brush, the bars and the
 * fast-access ball in line with it. Inks are kept in two lists: `colors` has the balls on the HUD,
 * filled from the owned events, and `currentColors` has the inks that HasBrushColor reports,
 * filled from the taught events; GetNewColor adds to both. A choice goes through SetColor, which
 * updates the palette's own fields before it tells the others. SetColor and ActivateFastAccess
 * also raise flags, on which the state machine in ApplyHudElementEffects acts.
 */
#include "hud/palette/hud_palette.h"

#include <algorithm>
#include <optional>

#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/palette/hud_color_bar_counter.h"
#include "hud/palette/hud_palette_fast_access.h"
#include "services/profiles/game_event.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

// `owned` puts the ball on the palette, and `taught` puts the ink in currentColors. The eraser has
// no `taught` event, so ResetAddedPaletteColors does not list it.
struct Ink {
    std::string_view ball;
    TerrainColor color;
    GameEvent owned;
    std::optional<GameEvent> taught;
};

constexpr Ink kPaletteInks[] = {
    {"HudBlack", TerrainColor::Black, GameEvent::GetEraserColor, std::nullopt},
    {"HudBlue", TerrainColor::Blue, GameEvent::GetBlueColor, GameEvent::ClearedLevelWithBlueTutorial},
    {"HudBrown", TerrainColor::Brown, GameEvent::GetBrownColor, GameEvent::ClearedLevelWithBrownTutorial},
    {"HudGreen", TerrainColor::Green, GameEvent::GetGreenColor, GameEvent::ClearedLevelWithGreenTutorial},
    {"HudRed", TerrainColor::Red, GameEvent::GetRedColor, GameEvent::ClearedLevelWithRedTutorial},
    {"HudYellow", TerrainColor::Yellow, GameEvent::GetYellowColor, GameEvent::ClearedLevelWithYellowTutorial},
};

// These join and leave the HUD with the palette, whichever inks are owned.
constexpr std::string_view kCompanions[] = {"HudColorBar", "HudColorEmpty", "HudNoPaintingsLeft",
                                            "HudPaletteResetLevel", "HudPaletteFastAccess"};

}  // namespace

void JX_HudPalette::Describe(engine::Schema<JX_HudPalette>& schema) {
    schema.Extends<JX_HudHideByMoving>()
        .Required("noMorePaintingsTexture", &JX_HudPalette::noMorePaintingsTexture)
        .Required("paletteFolded", &JX_HudPalette::paletteFolded)
        .Required("paletteFoldedFoil", &JX_HudPalette::paletteFoldedFoil)
        .Required("paletteTexture", &JX_HudPalette::paletteTexture)
        .Field("emptyTextures", &JX_HudPalette::emptyTextures)
        .Field("paletteFoldedElapsedTime", &JX_HudPalette::paletteFoldedElapsedTime)
        .Field("paletteUnfoldedElapsedTime", &JX_HudPalette::paletteUnfoldedElapsedTime)
        .Field("autocloseTime", &JX_HudPalette::autocloseTime)
        .Field("showGrowSpeed", &JX_HudPalette::showGrowSpeed)
        .Field("clickGrowSpeed", &JX_HudPalette::clickGrowSpeed)
        .Field("clickScale", &JX_HudPalette::clickScale)
        .Field("scaleFactorForFastAccess", &JX_HudPalette::scaleFactorForFastAccess)
        .Field("additionalPaletteVerticalDisplacement", &JX_HudPalette::additionalPaletteVerticalDisplacement)
        .Field("maxRotationDisplacement", &JX_HudPalette::maxRotationDisplacement)
        .Field("maxBallRandomWaitTime", &JX_HudPalette::maxBallRandomWaitTime);
}

std::string_view JX_HudPalette::BallName(TerrainColor color) {
    const auto* ink = std::ranges::find(kPaletteInks, color, &Ink::color);
    return ink == std::end(kPaletteInks) ? "" : ink->ball;
}

// Two objects, although one class derives from the other: each class sets its own Instance in
// OnCreate, so JX_HudColorBar::Instance is the bottle and not the counter.
std::array<Ref<JX_HudColorBar>, 2> JX_HudPalette::Bars() {
    return {JX_HudColorBarCounter::Instance, JX_HudColorBar::Instance};
}

void JX_HudPalette::Initialize() {
    choosenColor = lastColor = lastColorBlackIncluded = JX_BrushManager::Instance->defaultBrushColor;
    SetMesh(paletteFolded);
    JX_HudHideByMoving::Initialize();
    // SetSlideTime overwrites elapsedTime while the palette opens and folds; this copy brings the
    // configured time back once the tag is in place.
    hidePaletteToPaintElapsedTime = elapsedTime;
    // Does nothing until IsInitialized, so it follows the base Initialize.
    ResetAddedPaletteColors();
}

void JX_HudPalette::OnAddedToHudManager() {
    JX_HudHideByMoving::OnAddedToHudManager();
    colors.clear();
    for (const Ink& ink : kPaletteInks) {
        if (JX_GameWorldManager::Instance->EventHappened(ink.owned)) AddColorToHud(ink.color);
    }
    // Comes before SetInitialTexture, because the counter draws nothing while it is off the HUD.
    for (const std::string_view name : kCompanions) JX_HudManager::Instance->AddHudElement(name);
    if (HasAnyColourAdded()) {
        SetInitialTexture();
        if (JX_GameWorldManager::Instance->GetZezo()) JX_BrushManager::Instance->UpdateZezoAura();
    }
}

void JX_HudPalette::OnRemovedFromHudManager() {
    for (const Ink& ink : kPaletteInks) JX_HudManager::Instance->RemoveHudElement(ink.ball);
    for (const std::string_view name : kCompanions) JX_HudManager::Instance->RemoveHudElement(name);
    JX_HudHideByMoving::OnRemovedFromHudManager();
    if (JX_GameWorldManager::Instance->GetZezo()) JX_BrushManager::Instance->SetZezoWhenNoPalette();
}

void JX_HudPalette::Reset() {
    if (isAddedToHudManager) {
        if (HasAnyColourAdded()) SetInitialTexture();
        noMorePaintingsTexture->ForceHide();
    }
    RestartAutoClose();
    // Cleared after SetInitialTexture, whose SetColor raises autoFoldPalette.
    openPalette = activatedFastAccess = autoFoldPalette = disactivateAutoFoldPalette = false;
    JX_HudHideByMoving::Reset();
}

void JX_HudPalette::SetInitialTexture() {
    state = PaletteState::Idle;
    locksFingerWhenTouched = true;
    currentRotationDisplacement = {};
    SetTexturePalette(paletteFolded);
    SetColor(JX_BrushManager::Instance->GetSelectedBrushTerrainColor());
    for (const auto ball : colors) ball->Disable();
    JX_HudPaletteFastAccess::Instance->Disable();
    EnableBars();
    ForceShow();
}

// The hide displacement is worked out anew for the mesh, and then the speed. Whatever is to be
// added to hideDisplacement has to be added after this call.
void JX_HudPalette::SetTexturePalette(const HudMesh& mesh) {
    ChangeMesh(mesh);
    CalculateHideDisplacement();
    CalculateDisplacementSpeed();
}

// SetColor turns the bottle off for the eraser but does not turn it on again for an ink; that is
// done here, when the folded tag is shown.
void JX_HudPalette::EnableBars() {
    JX_HudColorBarCounter::Instance->Enable();
    if (choosenColor != TerrainColor::Black) JX_HudColorBar::Instance->Enable();
}

void JX_HudPalette::AddColorToHud(TerrainColor color) {
    JX_HudManager::Instance->AddHudElement(BallName(color));
    const auto ball = JX_HudManager::Instance->GetHudElement(BallName(color)).As<JX_HudColor>();
    // The test for null covers a ball that was not found; the count keeps an ink that is added
    // twice from getting a second entry.
    if (ball && std::ranges::count(colors, ball) == 0) colors.push_back(ball);
}

void JX_HudPalette::GetNewColor(TerrainColor color) {
    if (!isAddedToHudManager || HasBrushColor(color) || BallName(color).empty()) return;
    AddColorToHud(color);
    currentColors.push_back(color);
}

// Goes back to the inks whose tutorials have been cleared: one that GetNewColor added drops out of
// currentColors unless its event has happened by now. The balls in `colors` are left alone.
void JX_HudPalette::ResetAddedPaletteColors() {
    if (!IsInitialized()) return;
    currentColors.clear();
    for (const Ink& ink : kPaletteInks) {
        if (ink.taught && JX_GameWorldManager::Instance->EventHappened(*ink.taught)) currentColors.push_back(ink.color);
    }
}

bool JX_HudPalette::HasBrushColor(TerrainColor color) const {
    return std::ranges::count(currentColors, color) > 0;
}

// Leaving black out lets the fast-access ball give back the ink used before the eraser: from Blue,
// choosing Black twice leaves lastColor at Blue, while lastColorBlackIncluded goes from Blue to
// Black. Choosing the present ink again makes it the last one too.
void JX_HudPalette::SetColor(TerrainColor color) {
    if (choosenColor != TerrainColor::Black) lastColor = choosenColor;
    lastColorBlackIncluded = std::exchange(choosenColor, color);

    JX_HudColorBar& bottle = *JX_HudColorBar::Instance;
    if (color == TerrainColor::Black) {
        bottle.Disable();
    } else if (const HudMesh mesh = emptyTextures.Of(color)) {
        bottle.ChangeMesh(mesh);
    } else {
        engine::LogError("Error: selected color texture not found");
    }
    bottle.ResetRotation();
    // Picks its picture from choosenColor and lastColor, so both have to be set by now.
    JX_HudPaletteFastAccess::Instance->UpdateColor();
    JX_HudColorBarCounter::Instance->SetTextureCounter(color, /*touched=*/false, /*forceUpdate=*/true);
    JX_BrushManager::Instance->SetSelectedBrushColor(color);
    // An open palette folds at its next HandleBalls, unless auto-folding is switched off. When the
    // palette is idle, WaitForTap clears the flag again.
    autoFoldPalette = true;
}

// WaitForTap and Reset clear the flag, so further calls do nothing until the palette has been idle
// again. The flag makes a palette that is still opening turn back; one that is already open folds
// through the autoFoldPalette that SetColor raises.
void JX_HudPalette::ActivateFastAccess(TerrainColor color) {
    if (activatedFastAccess || !isAddedToHudManager || !JX_HudColorBar::Instance->isAddedToHudManager) return;
    activatedFastAccess = true;
    SetColor(color);
    JX_PhysicsManager::Instance->FastAccessChangeColor(color);
    // In the other states the bars wait for SlideInFolded, which enables them when the tag comes
    // back.
    if (state == PaletteState::Idle || state == PaletteState::MovingToIdle) EnableBars();
}

void JX_HudPalette::SetRemainingPainting(float fraction) {
    if (JX_HudColorBarCounter::Instance) JX_HudColorBarCounter::Instance->SetRemainingPainting(choosenColor, fraction);
}

void JX_HudPalette::ShowNoMorePaintingsLeft(bool activated, bool force) {
    if (!isAddedToHudManager) return;
    JX_HudElement& warning = *noMorePaintingsTexture;
    // A warning that is already hidden is forced, so that Hide is not started on it again.
    if (activated) {
        warning.Show();
    } else if (force || warning.IsHidden()) {
        warning.ForceHide();
    } else {
        warning.Hide();
    }
}

void JX_HudPalette::SetAutoScaling(float factor, float speed) {
    for (const auto bar : Bars()) bar->SetAutoScaling(factor, speed);
}

void JX_HudPalette::DisableAutoScaling() {
    for (const auto bar : Bars()) bar->DisableAutoScaling();
}
