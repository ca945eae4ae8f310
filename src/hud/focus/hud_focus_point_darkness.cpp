/*
 * Covers the screen with sheets around a hole and animates the hole through the object's scale.
 * SetFocusPoint stores the settings, Show starts from them, and OnLateUpdate moves currentScale to
 * 0 while showing or to 1 while hiding. Hide just sets isHiding, so the sheets stay drawn until
 * the hole has opened out and ForceHide switches them off.
 */
#include "hud/focus/hud_focus_point_darkness.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"

namespace {
constexpr float kTorchSwell = 0.04f;  // of the hole's size
constexpr float kTorchSpeed = 1.5f;   // radians a second
}  // namespace

void JX_HudFocusPointDarkness::Describe(engine::Schema<JX_HudFocusPointDarkness>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Required("fullDarknessMaterial", &JX_HudFocusPointDarkness::fullDarknessMaterial)
        .Required("translucidMaterial", &JX_HudFocusPointDarkness::translucidMaterial);
}

void JX_HudFocusPointDarkness::Initialize() {
    // ForceHide switches the sheets, so they must be gathered before it runs.
    sheets = GetComponentsInChildren<engine::Renderer>();
    JX_HudElementTextured::Initialize();
    ForceHide();
}

void JX_HudFocusPointDarkness::Reset() {
    JX_HudElementTextured::Reset();
    ForceHide();
}

void JX_HudFocusPointDarkness::SetFocusPoint(DarknessType type, Vec2 relativePosition, float zDisplacement,
                                             HudAlignment corner, float speed, bool closesIn, Vec3 closedScale,
                                             Vec3 openScale, float alpha, bool doTorchEffect) {
    const engine::MaterialPtr& material = type == DarknessType::Translucid ? translucidMaterial : fullDarknessMaterial;
    // The alpha is written to the material that the sheets share, so one call covers them all.
    material->SetAlpha(alpha);
    for (const auto sheet : sheets) sheet->SetSharedMaterial(material);
    minScale = closedScale;
    maxScale = openScale;
    initialTransition = closesIn;
    transitionSpeed = speed;
    TorchEffect = doTorchEffect;
    alignment = corner;
    zOrder = zDisplacement;
    PlaceAt(relativePosition);
}

void JX_HudFocusPointDarkness::Show() {
    hidden = isHiding = false;
    // Without the transition the hole starts closed in, and HasFinishedShowing is true at once.
    currentScale = initialTransition ? 1 : 0;
    // Scaled before it is drawn, so that the sheets don't appear at the scale of the last use.
    SetScale();
    SetAllDrawn(true);
}

void JX_HudFocusPointDarkness::ForceHide() {
    hidden = true;
    currentScale = 1;
    SetAllDrawn(false);
}

void JX_HudFocusPointDarkness::OnLateUpdate() {
    JX_HudElementTextured::OnLateUpdate();
    // A pause holds both the transition and the torch where they are.
    if (!isAddedToHudManager || hidden || JX_GameWorldManager::Instance->IsPaused()) return;
    // The speed is in whole transitions a second: at 2, closing in takes half a second.
    currentScale = engine::MoveTowards(currentScale, isHiding ? 1 : 0, transitionSpeed * engine::DeltaTime());
    if (TorchEffect) torchPhase += kTorchSpeed * engine::DeltaTime();
    SetScale();
    if (isHiding && currentScale == 1) ForceHide();
}

void JX_HudFocusPointDarkness::SetScale() {
    const float flicker = TorchEffect ? 1 + kTorchSwell * std::sin(torchPhase) : 1;
    // With scales of 2 closed and 10 open, a currentScale of 0.25 gives 4. The flicker applies to
    // the closed scale alone, 1.92 to 2.08 here, so it fades as the hole opens.
    Owner().SetLocalScale(engine::Lerp(minScale * Vec3(flicker, flicker, 1), maxScale, currentScale));
}

void JX_HudFocusPointDarkness::SetAllDrawn(bool drawn) {
    for (const auto sheet : sheets) sheet->SetEnabled(drawn);
}
