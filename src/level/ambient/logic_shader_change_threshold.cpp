/*
 * Drives a material's threshold band and added colour from the game clock, and its texture offsets
 * from accumulated frame time. Reset clears only the offsets; the breathing and the glow follow
 * the clock.
 */
#include "level/ambient/logic_shader_change_threshold.h"

#include "engine/graphics/renderer.h"

namespace {

constexpr Color kGlow{0.2f, 0.1f, 0, 0};
constexpr float kGlowRadiansPerSecond = 2;

}  // namespace

void JX_LogicShaderChangeThreshold::Describe(engine::Schema<JX_LogicShaderChangeThreshold>& schema) {
    schema.Extends<JX_Logic>()
        .Field("mThresholdPoint", &JX_LogicShaderChangeThreshold::mThresholdPoint)
        .Field("mThresholdDistance", &JX_LogicShaderChangeThreshold::mThresholdDistance)
        .Field("mVelocity", &JX_LogicShaderChangeThreshold::mVelocity)
        .Field("mVelocityLava", &JX_LogicShaderChangeThreshold::mVelocityLava)
        .Field("mVelocityRoca", &JX_LogicShaderChangeThreshold::mVelocityRoca);
}

void JX_LogicShaderChangeThreshold::Reset() {
    JX_Logic::Reset();
    mOffsetLavaX = mOffsetRocasX = 0;
}

LogicState JX_LogicShaderChangeThreshold::UpdateState() {
    engine::Material& material = *GetComponent<engine::Renderer>()->OwnMaterial();
    const float time = engine::GameTime();
    // The band keeps its width and slides: with a point of 0.5 and a distance of 0.2, top runs
    // from 0.3 to 0.7 and the minimum from 0.1 to 0.5.
    const float top = mThresholdPoint + mThresholdDistance * std::sin(time * mVelocity);
    material.SetFloat("_ThresholdMin", top - mThresholdDistance);
    material.SetFloat("_ThresholdMax", top);
    material.SetFloat("_ThresholdDif", mThresholdDistance);
    // The sine plus one runs from 0 to 2, so the glow never subtracts colour and peaks at 0.4 red
    // and 0.2 green.
    material.SetColor("_AddColor", kGlow * (std::sin(time * kGlowRadiansPerSecond) + 1));

    mOffsetLavaX = glm::fract(mOffsetLavaX - mVelocityLava * engine::DeltaTime());
    mOffsetRocasX = glm::fract(mOffsetRocasX - mVelocityRoca * engine::DeltaTime());
    material.SetTextureOffset("_VoidTexture", {mOffsetLavaX, 0});
    material.SetTextureOffset("_SkyTexture", {mOffsetRocasX, 0});
    material.SetTextureOffset("_GrayScaleTexture", {mOffsetRocasX, 0});
    return LogicState::Idle;
}
