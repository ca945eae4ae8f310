#include "scenery/signs/text_display_with_effects.h"

#include "engine/graphics/text_mesh.h"

void JX_TextDisplayWithEffects::Describe(engine::Schema<JX_TextDisplayWithEffects>& schema) {
    using Self = JX_TextDisplayWithEffects;
    schema.Extends<JX_TextDisplay>()
        .Required("textMaterial", &Self::textMaterial)
        .Field("offsetDisplacementSpeedIdle", &Self::offsetDisplacementSpeedIdle)
        .Field("offsetDisplacementSpeedAppearing", &Self::offsetDisplacementSpeedAppearing)
        .Field("maxBlendingFactor", &Self::maxBlendingFactor)
        .Field("textDisplayZ", &Self::textDisplayZ)
        .Field("scaling", &Self::scaling)
        .Field("scalingSpeed", &Self::scalingSpeed)
        .Field("relativeScaling", &Self::relativeScaling);
}

void JX_TextDisplayWithEffects::Initialize() {
    JX_TextDisplay::Initialize();
    if (!textMesh) return;
    Object& words = textMesh->Owner();
    words.SetZ(textDisplayZ);
    initialScale = words.LocalScale();
    initialPosition = words.LocalPosition();
}

void JX_TextDisplayWithEffects::Reset() {
    currentOffset = 0;
    breathing = {.scalingSpeed = scalingSpeed, .relativeScaling = relativeScaling};
    JX_TextDisplay::Reset();
}

const std::string& JX_TextDisplayWithEffects::SetText() {
    const std::string& written = JX_TextDisplay::SetText();
    meshDimensions = glm::abs(textMesh->LocalBounds().Size() * initialScale);
    return written;
}

void JX_TextDisplayWithEffects::UpdateFontMaterial() {
    textMesh->SetSharedMaterial(textMaterial);
}

void JX_TextDisplayWithEffects::UpdateEffects() {
    engine::Material& material = *textMesh->OwnMaterial();
    material.SetAlpha(currentA);
    material.SetFloat("_BlendPercentage", std::min(maxBlendingFactor, currentA * currentA));
    material.SetTextureOffset("_AlphaBlendTex", {currentOffset, 0});
    const float speed = engine::Lerp(offsetDisplacementSpeedAppearing, offsetDisplacementSpeedIdle, currentA);
    currentOffset = glm::fract(currentOffset + speed * engine::DeltaTime());

    if (!scaling) return;
    textMesh->Owner().SetLocalScale(initialScale * breathing.Scale());
    breathing.Advance(engine::DeltaTime());
    UpdatePositionDueToAnchorScaling(breathing.currentScaling);
}

void JX_TextDisplayWithEffects::UpdatePositionDueToAnchorScaling(float percScaling) {
    const Vec2 growth = meshDimensions * relativeScaling * percScaling;
    textMesh->Owner().SetLocalPosition(initialPosition -
                                       Vec3(engine::AnchorToCenter(textMesh->GetAnchor(), growth), 0));
}
