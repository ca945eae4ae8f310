/*
 * Pulses a light's alpha along a sine of the game time and passes its colour on to a dust texture
 * that slides vertically. Without both child parts the update does nothing.
 */
#include "scenery/lights/god_light.h"

#include "engine/graphics/renderer.h"
#include "scenery/part_of.h"

namespace {

constexpr float kDefaultTimeFactor = 0.01f;
constexpr float kMeanAlpha = 0.85f;
constexpr float kAlphaSwing = 0.25f;
constexpr auto kDust = "_AlphaBlendTex";

}  // namespace

void JX_GodLight::Describe(engine::Schema<JX_GodLight>& schema) {
    schema.Extends<JX_Logic>()
        .Field("mVelocityPoints", &JX_GodLight::mVelocityPoints)
        .Field("mTimeFactor", &JX_GodLight::mTimeFactor);
}

void JX_GodLight::Initialize() {
    JX_Logic::Initialize();
    mLight = PartOf<engine::Renderer>(Owner(), "Light");
    mLightPoints = PartOf<engine::Renderer>(Owner(), "LightPoints");
    // UpdateLogic divides by this, so zero is replaced.
    if (mTimeFactor == 0) mTimeFactor = kDefaultTimeFactor;
}

void JX_GodLight::UpdateLogic() {
    JX_Logic::UpdateLogic();
    if (!mLight || !mLightPoints) return;
    // Swings between 0.6 and 1.1. With the default factor one pulse takes 2 pi * 0.01, about 0.06
    // seconds.
    mLight->SetAlpha(kMeanAlpha + kAlphaSwing * std::sin(engine::GameTime() / mTimeFactor));

    engine::Material& points = *mLightPoints->OwnMaterial();
    // The colour includes the alpha, so the dust pulses with the light.
    points.SetColor(mLight->GetColor());
    const Vec2 slid = points.TextureOffset(kDust) + Vec2(0, mVelocityPoints * engine::DeltaTime());
    // Keeps the offset from growing without end: 0.98 + 0.05 becomes 0.03.
    points.SetTextureOffset(kDust, glm::fract(slid));
}
