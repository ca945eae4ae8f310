/*
 * Adds a throb and, for the eraser, a spin to the sliding that the bar inherits. OnUpdate works
 * out both; the scale is written there, while the angle waits in currentRotation until SetRotation
 * applies it.
 */
#include "hud/palette/hud_color_bar.h"

#include "hud/palette/hud_palette.h"
#include "terrain/paint/brush_manager.h"

void JX_HudColorBar::Describe(engine::Schema<JX_HudColorBar>& schema) {
    schema.Extends<JX_HudHideByMoving>().Field("rotationSpeed", &JX_HudColorBar::rotationSpeed);
}

void JX_HudColorBar::Initialize() {
    Enable();
    JX_HudHideByMoving::Initialize();
}

void JX_HudColorBar::Reset() {
    // Taken before the base Reset can change the flags; only a bar that was both on the HUD and
    // enabled escapes the Disable below.
    const bool staysEnabled = isAddedToHudManager && my_enabled;
    DisableAutoScaling();
    ResetRotation();
    JX_HudHideByMoving::Reset();
    if (!staysEnabled) Disable();
}

void JX_HudColorBar::Enable() {
    JX_HudHideByMoving::Enable();
    SetDrawn(true);
}

void JX_HudColorBar::Disable() {
    JX_HudHideByMoving::Disable();
    SetDrawn(false);
}

void JX_HudColorBar::SetAutoScaling(float factor, float speed) {
    autoScaling = {factor, speed, autoScaling ? autoScaling->phase : Pulse()};
}

void JX_HudColorBar::DisableAutoScaling() {
    autoScaling.reset();
    // OnUpdate writes no scale without a throb, so the last throbbing size would stay.
    Owner().SetLocalScale(Vec3(JX_HudPalette::normalScale));
}

void JX_HudColorBar::OnUpdate() {
    if (!isAddedToHudManager) return;
    if (autoScaling) Owner().SetLocalScale(Vec3(Vec2(JX_HudPalette::normalScale + autoScaling->Advance()), 1));
    SpinEraser();
}

void JX_HudColorBar::SpinEraser() {
    const JX_BrushManager& brush = *JX_BrushManager::Instance;
    if (brush.GetSelectedBrushTerrainColor() != TerrainColor::Black) return ResetRotation();

    // The eraser turns while erased paint flies home to it, and then finishes its turn.
    const bool isPaintReturning = !brush.IsRemovingPaintings();
    if (!isPaintReturning && currentRotation == 0) return;
    constexpr float kFullTurn = 2 * engine::kPi;
    currentRotation += rotationSpeed * engine::DeltaTime();
    // At the default speed a turn takes 2π / 4.5, about 1.4 seconds. While paint returns, the
    // excess is carried over to keep the spin even; afterwards the angle becomes exactly 0, which
    // is what the test above stops on.
    if (currentRotation >= kFullTurn) currentRotation = isPaintReturning ? currentRotation - kFullTurn : 0;
}

void JX_HudColorBar::SetRotation() {
    JX_HudHideByMoving::SetRotation();
    Spin(currentRotation);
}
