/*
 * Animates a title by blending in a second texture that slides sideways, and by letting its size
 * breathe if scaling is on. Reset restarts the blend and the breathing, and the effects run only
 * while the element is in the HUD manager.
 */
#include "scenery/menu/menu_quillmoor_title.h"

#include "engine/graphics/material.h"

void JX_MenuQuillmoorTitle::Describe(engine::Schema<JX_MenuQuillmoorTitle>& schema) {
    using Self = JX_MenuQuillmoorTitle;
    schema.Extends<JX_HudElementTexturedWOScale>()
        .Field("scaling", &Self::scaling)
        .Field("scalingSpeed", &Self::scalingSpeed)
        .Field("relativeScaling", &Self::relativeScaling)
        .Field("minAlpha", &Self::minAlpha)
        .Field("maxAlpha", &Self::maxAlpha)
        .Field("alphaSpeed", &Self::alphaSpeed)
        .Field("offsetDisplacementSpeed", &Self::offsetDisplacementSpeed);
}

void JX_MenuQuillmoorTitle::Reset() {
    JX_HudElementTexturedWOScale::Reset();
    breathing = {.scalingSpeed = scalingSpeed, .relativeScaling = relativeScaling};
    currentA = {.value = minAlpha};
    // Applies the starting values at once instead of leaving the old ones until the next update.
    if (isAddedToHudManager) UpdateEffects();
}

void JX_MenuQuillmoorTitle::OnUpdate() {
    if (isAddedToHudManager) UpdateEffects();
}

void JX_MenuQuillmoorTitle::UpdateEffects() {
    currentA.Advance(minAlpha, maxAlpha, alphaSpeed * engine::DeltaTime());
    // Uses the title's own material, so others that share it don't change.
    engine::Material& material = GetMaterial(/*shared=*/false);
    material.SetFloat("_BlendPercentage", currentA.value);
    material.SetTextureOffset("_AlphaBlendTex", {currentOffset, 0});
    // Wraps within one texture width. Reset leaves the offset alone, so the slide carries on.
    currentOffset = glm::fract(currentOffset + offsetDisplacementSpeed * engine::DeltaTime());
    if (!scaling) return;
    // Written before the advance, so the starting scale is shown first.
    Owner().SetLocalScale(initialScale * breathing.Scale());
    breathing.Advance(engine::DeltaTime());
}
