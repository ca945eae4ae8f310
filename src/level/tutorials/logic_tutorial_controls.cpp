/*
 * Holds back one ability of the Zezo until its trigger is reached, then teaches it there.
 * SetupTutorial is the one place that turns phase, isEnabled and the HUD mode into what is allowed
 * and shown, so the trigger callbacks and SetEnabled change their state first and call it
 * afterwards. The phase only moves forward, from NotInitialized through Active to Disactivated,
 * until Reset sets it anew. UpdateLogic animates what Teach has begun: a delayed marker on a HUD
 * control, or the fade of the gesture sprite.
 */
#include "level/tutorials/logic_tutorial_controls.h"

#include "framework/camera/game_camera.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/controls/hud_jump.h"
#include "hud/controls/hud_pause.h"
#include "hud/controls/hud_slider.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "level/tutorials/screen_fraction.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "terrain/physics/physics.h"

namespace {

constexpr float kMarkerSize = 200;
constexpr float kMarkerDepth = 0.05f;

JX_HudManager& Hud() {
    return *JX_HudManager::Instance;
}

JX_HudFocusPointLightSpark& Marker() {
    return *JX_HudFocusPointLightSpark::Instance;
}

// The control must be in the HUD before it is shown, and hiding it completely first makes Show
// start from nothing even if an earlier setup left it visible.
void FadeIn(HudControl& control) {
    Hud().AddHudElement(control.Name());
    control.ForceHideCompletely();
    control.Show();
}

}  // namespace

void JX_LogicTutorialControls::Describe(engine::Schema<JX_LogicTutorialControls>& schema) {
    using Self = JX_LogicTutorialControls;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("defaultEnabled", &Self::defaultEnabled)
        .Field("zPosition", &Self::zPosition)
        .Field("timeUntilShowFocusPoint", &Self::timeUntilShowFocusPoint)
        .Field("alphaTransitionSpeed", &Self::alphaTransitionSpeed)
        .Required("accelerometerSprite", &Self::accelerometerSprite)
        .On(msg::LateReset, &Self::LateReset);
}

void JX_LogicTutorialControls::Initialize() {
    accelerometerSprite->Owner().SetZ(zPosition);
    // The box is optional: without such a child boxStatic stays null, and SetupTutorial skips it.
    if (const auto box = Owner().FindChild("BoxStatic")) boxStatic = box->GetComponent<JX_Physics>();
    JX_LogicZezoTrigger::Initialize();
}

void JX_LogicTutorialControls::SaveState() {
    wasTaughtBeforeCheckPoint =
        HasBeenActivated() && !JX_GameWorldManager::Instance->IsCurrentCheckPointStartingCheckPoint();
}

void JX_LogicTutorialControls::Reset() {
    // A Zezo that returns to a later checkpoint would never get its ability back.
    phase = wasTaughtBeforeCheckPoint ? Phase::Disactivated : Phase::NotInitialized;
    currentTime = currentAlpha = 0;
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicTutorialControls::Pause() {
    Marker().ForceHide();
    activateDealyedFocusPoint = showSpriteAlpha = false;
    currentAlpha = 0;
    accelerometerSprite->Disable();
}

void JX_LogicTutorialControls::Unpause() {
    if (JX_MenuManager::Instance->GetGameState() != GameState::PauseConfirmBackToMainMenu) SetupTutorial();
}

void JX_LogicTutorialControls::SetEnabled(bool enabled) {
    // The exchange yields the old value, so asking for the state it already has does not restart a
    // running lesson.
    if (std::exchange(isEnabled, enabled) != enabled) SetupTutorial();
}

void JX_LogicTutorialControls::OnUpdateActivated() {
    // The phase test lets this through once per Reset: coming back after leaving does not teach
    // again.
    if (!isEnabled || phase != Phase::NotInitialized) return;
    phase = Phase::Active;
    SetupTutorial();
}

void JX_LogicTutorialControls::OnUpdateDisactivated() {
    if (!isEnabled || phase != Phase::Active) return;
    phase = Phase::Disactivated;
    Marker().Hide();
    SetupTutorial();
}

void JX_LogicTutorialControls::SetupTutorial() {
    activateDealyedFocusPoint = showSpriteAlpha = false;
    const HudMode mode = Hud().GetHudMode();
    // With one finger neither Allow nor the box is touched, so both stay as they were.
    if (mode == HudMode::OneFingerLeft || mode == HudMode::OneFingerRight) return;

    // Reaching the trigger is enough with the accelerometer; other schemes need it enabled too.
    // Reached but disabled, it gives the ability under Accelerometer and withholds it under
    // TwoFingers.
    const bool isGiven = HasBeenActivated() && (isEnabled || mode == HudMode::Accelerometer);
    Allow(*JX_GameWorldManager::Instance->GetZezo(), isGiven);
    if (boxStatic) isGiven ? boxStatic->Disable() : boxStatic->Enable();
    if (!isGiven) return Withhold();
    phase == Phase::Active ? Teach() : EndTeaching();
}

void JX_LogicTutorialControls::Withhold() {
    currentAlpha = 0;
    if (const auto control = Control()) Hud().RemoveHudElement(control->Name());
}

void JX_LogicTutorialControls::Teach() {
    currentAlpha = 0;
    Marker().ForceHide();
    if (const auto control = Control()) {
        FadeIn(*control);
        activateDealyedFocusPoint = true;
    } else {
        accelerometerSprite->Enable();
        accelerometerSprite->SetAnimation(Gesture());
        showSpriteAlpha = true;
    }
}

void JX_LogicTutorialControls::EndTeaching() {
    const auto control = Control();
    // A control that was never added stays off the HUD. Where there is none, the cleared
    // showSpriteAlpha lets UpdateGesture fade the sprite out.
    if (control && control->isAddedToHudManager) control->ForceShow();
}

void JX_LogicTutorialControls::UpdateLogic() {
    JX_LogicZezoTrigger::UpdateLogic();
    UpdateMarker();
    UpdateGesture();
}

void JX_LogicTutorialControls::UpdateMarker() {
    // The marker is shared, so a trigger that is not Active must leave its position alone.
    // CalculateFocusPosition also relies on this test, as it uses Control() without checking it.
    if (phase != Phase::Active || !Control()) return;
    if (activateDealyedFocusPoint) currentTime += engine::DeltaTime();
    // ShowLightSpark zeroes the time and stops the count, so with a delay above zero this happens
    // once per Teach.
    if (currentTime >= timeUntilShowFocusPoint) ShowLightSpark();
    Marker().UpdateFocusPosition(CalculateFocusPosition());
}

void JX_LogicTutorialControls::UpdateGesture() {
    const float step = alphaTransitionSpeed * engine::DeltaTime();
    SetCurrentSpriteAlpha(engine::MoveTowards(currentAlpha, showSpriteAlpha ? 1 : 0, step));
    // Alpha is also 0 just as a fade in begins, hence the second test; only a finished fade out
    // disables the sprite.
    if (currentAlpha == 0 && !showSpriteAlpha) accelerometerSprite->Disable();
}

void JX_LogicTutorialControls::SetCurrentSpriteAlpha(float alpha) {
    currentAlpha = alpha;
    accelerometerSprite->SetColor(engine::kWhite.WithAlpha(alpha));
}

void JX_LogicTutorialControls::ShowLightSpark() {
    activateDealyedFocusPoint = false;
    currentTime = 0;
    // With a factor of 1 the two sets below get sizes 220 and 200.
    const float size = kMarkerSize * (JX_GameCamera::GetDevice() == JX_Device::IPad ? Hud().iPadHudFactor : 1);
    Marker().SetFocusPoint(CalculateFocusPosition(), kMarkerDepth, HudAlignment::BottomLeft,
                           {35, 1.1f * size, 500, 500, 40, 0.1f}, {0, size, 500, 500, 2.5f, 0.15f});
    Marker().ForceHide();
    Marker().Show();
}

Vec2 JX_LogicTutorialControls::CalculateFocusPosition() const {
    // The drop is taken off in world units before the conversion: a control at y 100 with a drop
    // of 8 is marked at 92.
    return ScreenFractionOf(Vec2(Control()->Owner().Position()) - Vec2(0, MarkerDrop()));
}

void JX_LogicTutorialMove::Allow(JX_LogicZezo& zezo, bool allowed) const {
    zezo.SetAllowMove(allowed);
}

Ref<HudControl> JX_LogicTutorialMove::Control() const {
    return Hud().GetHudMode() == HudMode::TwoFingers ? JX_HudSlider::Instance : nullptr;
}

void JX_LogicTutorialMove::Withhold() {
    JX_LogicTutorialControls::Withhold();
    Hud().RemoveHudElement("HudPause");
}

void JX_LogicTutorialMove::Teach() {
    JX_LogicTutorialControls::Teach();
    // Pausing comes back whether the base taught with the slider or with the gesture.
    FadeIn(*JX_HudPause::Instance);
}

void JX_LogicTutorialJump::Allow(JX_LogicZezo& zezo, bool allowed) const {
    zezo.SetAllowJump(allowed);
}

Ref<HudControl> JX_LogicTutorialJump::Control() const {
    return Hud().GetHudMode() != HudMode::Accelerometer ? JX_HudJump::Instance : nullptr;
}
