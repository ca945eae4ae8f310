/*
 * Drives a light and a spark, two separate HUD elements, as one marker. Showing, hiding and
 * placing are passed on to both layers, and each layer runs its own scale and rotation. The alpha
 * is worked out here once per late update and written to both renderers, so the layers brighten
 * and dim together. The layers join and leave the HUD along with this element.
 */
#include "hud/focus/hud_focus_point_light_spark.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"

namespace {

// Added to the light's depth: a displacement of 5 puts the light at 5 and the spark at 4.99, so
// the two never share a depth.
constexpr float kSparkDepth = -0.01f;

// All in alpha; the speeds are for a second, the flicker for a frame.
constexpr float kBreathLow = 0.5f;
constexpr float kBreathSpeed = 0.25f;
constexpr float kFadeSpeed = 0.85f;
constexpr float kFlickerLow = 0.7f;
constexpr float kFlicker = 0.3f;

}  // namespace

void JX_HudFocusPointLightSpark::Describe(engine::Schema<JX_HudFocusPointLightSpark>& schema) {
    schema.Extends<JX_HudElement>()
        .Required("hudLight", &JX_HudFocusPointLightSpark::hudLight)
        .Required("spark", &JX_HudFocusPointLightSpark::spark);
}

// The manager calls this before it lists this element, so the layers are listed first. Adding a
// layer also resets it, which leaves it hidden at zero scale.
void JX_HudFocusPointLightSpark::OnAddedToHudManager() {
    for (const auto layer : {hudLight, spark}) JX_HudManager::Instance->AddHudElement(layer->Name());
}

void JX_HudFocusPointLightSpark::OnRemovedFromHudManager() {
    for (const auto layer : {hudLight, spark}) JX_HudManager::Instance->RemoveHudElement(layer->Name());
}

void JX_HudFocusPointLightSpark::Reset() {
    JX_HudElement::Reset();
    ForceHide();
    supressAlpha = false;
}

void JX_HudFocusPointLightSpark::SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner,
                                               const JX_HudLightSparkElementParameters& sparkParameters,
                                               const JX_HudLightSparkElementParameters& lightParameters) {
    hudLight->alignment = spark->alignment = corner;
    hudLight->zOrder = zOrder = zDisplacement;
    spark->zOrder = zDisplacement + kSparkDepth;
    // The parameters are only stored. A layer takes baseScale as its target at its next Show,
    // while the rotation and the transition speeds are read on each animated frame.
    hudLight->SetParameters(lightParameters);
    spark->SetParameters(sparkParameters);
    UpdateFocusPosition(relativePosition);
}

void JX_HudFocusPointLightSpark::SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner,
                                               const JX_HudLightSparkElementParameters& parameters) {
    SetFocusPoint(relativePosition, zDisplacement, corner, parameters, parameters);
}

void JX_HudFocusPointLightSpark::UpdateFocusPosition(Vec2 relativePosition) {
    for (const auto layer : {hudLight, spark}) layer->PlaceAt(relativePosition);
}

void JX_HudFocusPointLightSpark::Show() {
    for (const auto layer : {hudLight, spark}) layer->Show();
}

void JX_HudFocusPointLightSpark::Hide() {
    for (const auto layer : {hudLight, spark}) layer->Hide();
}

void JX_HudFocusPointLightSpark::ForceShow() {
    for (const auto layer : {hudLight, spark}) layer->ForceShow();
}

void JX_HudFocusPointLightSpark::ForceHide() {
    for (const auto layer : {hudLight, spark}) layer->ForceHide();
}

void JX_HudFocusPointLightSpark::OnLateUpdate() {
    JX_HudElement::OnLateUpdate();
    // The light's state stands for both layers. A light that is still shrinking is not hidden yet,
    // so the alpha keeps changing until it is gone.
    if (!isAddedToHudManager || hudLight->IsHidden() || JX_GameWorldManager::Instance->IsPaused()) return;
    UpdateAlpha();
    for (const auto layer : {hudLight, spark}) layer->GetComponent<engine::Renderer>()->SetAlpha(alpha.value);
}

void JX_HudFocusPointLightSpark::UpdateAlpha() {
    // This case wins over supressAlpha when both are set. At 0.25 a second, the way between 0.5
    // and 1 takes two seconds.
    if (finishedCutscene) {
        alpha.Advance(kBreathLow, 1, kBreathSpeed * engine::DeltaTime());
    } else if (supressAlpha) {
        alpha.value = engine::MoveTowards(alpha.value, 0, kFadeSpeed * engine::DeltaTime());
    } else {
        // Each frame steps from the last value, not from a fixed middle. After a fade to 0, the
        // sum is at most 0.3, so the clamp lifts it straight to 0.7.
        alpha.value = engine::Clamp(alpha.value + engine::RandomRange(-kFlicker, kFlicker), kFlickerLow, 1.0f);
    }
}
