/*
 * Sends the finger's position to the physics manager as brush strokes, and dims the other controls
 * meanwhile. On each pass ApplyHudElementEffects either paints or rests, and resting brings the
 * controls back. The id of the last painting finger is kept between passes to tell a continued
 * stroke from a new one.
 */
#include "hud/controls/hud_terrain_painter.h"

#include "framework/world/game_world_manager.h"
#include "hud/controls/hud_jump.h"
#include "hud/controls/hud_pause.h"
#include "hud/controls/hud_slider.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_palette.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

void Dim(Ref<HudControl> control, bool dimmed) {
    // A control that is hiding completely is left alone, so that the end of a stroke does not
    // bring it back.
    if (!control || !control->isAddedToHudManager || control->IsHidingCompletely()) return;
    if (dimmed) {
        control->Hide();
    } else {
        control->Show();
    }
}

void DimControls(bool dimmed) {
    const HudMode mode = JX_HudManager::Instance->GetHudMode();
    // The slider is dimmed in two-finger mode alone, and the jump button in any mode but the
    // accelerometer's.
    if (mode == HudMode::TwoFingers) Dim(JX_HudSlider::Instance, dimmed);
    if (mode != HudMode::Accelerometer) Dim(JX_HudJump::Instance, dimmed);
    Dim(JX_HudPause::Instance, dimmed);
}

}  // namespace

void JX_HudTerrainPainter::OnAddedToHudManager() {
    JX_HudManager::Instance->AddHudElement("HudPalette");
    allowPaintingDuringTutorial = false;
}

void JX_HudTerrainPainter::OnRemovedFromHudManager() {
    JX_BrushManager::Instance->HideParticlesEffect();
    JX_HudManager::Instance->RemoveHudElement("HudPalette");
    JX_BrushManager::Instance->SetHasPaintedOnMagenta(false);
}

void JX_HudTerrainPainter::Reset() {
    JX_HudElement::Reset();
    lastLockedTouchId = kNoFinger;
    allowPaintingDuringTutorial = false;
}

void JX_HudTerrainPainter::ApplyHudElementEffects() {
    JX_GameWorldManager::Instance->UpdateBackGorunds();
    JX_HudPalette& palette = *JX_HudPalette::Instance;
    bool isDry = false;
    if (isElementActivated() && (JX_InputManager::Instance->CanControl() || allowPaintingDuringTutorial)) {
        if (!palette.GetIsFolded()) palette.AutoFoldPalette();
        isDry = !Paint();
        // The controls are dimmed only if the painting finger is alone; with another element held
        // as well, they stay as they are.
        if (JX_HudManager::Instance->GetNumberOfClickedElements() == 1) HideHud();
    } else {
        Rest();
    }
    // Stored after Paint, which compares against the previous pass. An unfolded palette clears the
    // id, so painting after it starts a new stroke.
    lastLockedTouchId = locked && palette.GetIsFolded() ? lockedTouchId : kNoFinger;
    palette.ShowNoMorePaintingsLeft(isDry && palette.GetIsFolded(), /*force=*/false);
}

bool JX_HudTerrainPainter::Paint() {
    if (!JX_BrushManager::Instance->CanPaint()) {
        JX_BrushManager::Instance->HideParticlesEffect();
        return false;
    }
    // Another finger can take over without a press being seen here, and that too has to start a
    // new stroke.
    const bool newStroke = isElementPressDown() || lockedTouchId != lastLockedTouchId;
    const Vec2 pixel = JX_HudManager::Instance->HudToScreen(fingerPosition);
    JX_PhysicsManager::Instance->PaintNextTouch(pixel.x, pixel.y, newStroke);
    return true;
}

void JX_HudTerrainPainter::Rest() {
    JX_BrushManager::Instance->SetHasPaintedOnMagenta(false);
    JX_GameWorldManager::Instance->SetAllAutoPaintsFlashing(false);
    JX_BrushManager::Instance->HideParticlesEffect();
    ShowHud();
}

void JX_HudTerrainPainter::HideHud() {
    DimControls(true);
}

void JX_HudTerrainPainter::ShowHud() {
    DimControls(false);
}
