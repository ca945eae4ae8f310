/*
 * Turns the finger's place along the bar into a value from 0 to 1 and draws the knob there.
 * ApplyHudElementEffects updates the touched state, then the value, then the knob, which depends
 * on both. SetSlidingBarValue doesn't move the knob itself, so a value set elsewhere shows at the
 * next UpdateKnob.
 */
#include "hud/elements/hud_sliding_bar.h"

#include "engine/graphics/mesh_renderer.h"

void JX_HudSlidingBar::Describe(engine::Schema<JX_HudSlidingBar>& schema) {
    // At a margin of 0.5 the usable length, 1 - 2 * margin, would be zero, and PositionToValue
    // divides by it.
    schema.Extends<JX_HudButton>()
        .Field("SelectedBall", &JX_HudSlidingBar::SelectedBall)
        .Field("NotSelectedBall", &JX_HudSlidingBar::NotSelectedBall)
        .Field("margin", &JX_HudSlidingBar::margin)
        .Rule("needs a margin below 0.5", [](const JX_HudSlidingBar& bar) { return bar.margin < 0.5f; });
}

void JX_HudSlidingBar::Initialize() {
    JX_HudButton::Initialize();
    slidingBarValue = Owner().FindChild("HudSlidingBarValue")->GetComponent<engine::MeshRenderer>();
    slidingBarValue->Owner().SetLayer(Owner().GetLayer());
    slidingBarValue->SetEnabled(false);
}

void JX_HudSlidingBar::OnAddedToHudManager() {
    JX_HudButton::OnAddedToHudManager();
    slidingBarValue->SetEnabled(true);
    UpdateKnob();
}

void JX_HudSlidingBar::OnRemovedFromHudManager() {
    JX_HudButton::OnRemovedFromHudManager();
    slidingBarValue->SetEnabled(false);
}

void JX_HudSlidingBar::Reset() {
    JX_HudButton::Reset();
    mForceSelectedMesh = false;
}

void JX_HudSlidingBar::ApplyHudElementEffects() {
    // A forced selection changes the knob's look but leaves the value alone.
    SetTouched(mForceSelectedMesh || isElementActivated());
    // With a margin of 0.2, position 0.35 gives 0.15 / 0.6 = 0.25. Position 0.1 gives a negative
    // value, which is clamped to 0.
    if (isElementActivated()) SetSlidingBarValue(PositionToValue(relativeClickPosition.x));
    UpdateKnob();
}

void JX_HudSlidingBar::SetSlidingBarValue(float value) {
    const float oldValue = std::exchange(currentSlidingBarValue, engine::Clamp01(value));
    // Compares after clamping, so pushing on past an end doesn't notify again.
    if (currentSlidingBarValue != oldValue) OnUpdateSlidingBarValue(currentSlidingBarValue);
}

void JX_HudSlidingBar::UpdateKnob() {
    if (const HudMesh& look = isTouched ? SelectedBall : NotSelectedBall) slidingBarValue->SetMesh(look);
    // The bar faces the camera, so its own x runs from right to left.
    Vec3 position = slidingBarValue->Owner().LocalPosition();
    // With a margin of 0.2, value 0 puts the knob at +0.3 widths, 0.5 at the centre and 1 at -0.3
    // widths.
    position.x = quad.width * (0.5f - ValueToPosition(currentSlidingBarValue));
    slidingBarValue->Owner().SetLocalPosition(position);
}
