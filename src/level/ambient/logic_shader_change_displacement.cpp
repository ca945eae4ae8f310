/*
 * Advances a texture offset at a constant speed each update, with x running against the sign of
 * its factor.
 */
#include "level/ambient/logic_shader_change_displacement.h"

#include "engine/graphics/renderer.h"

void JX_LogicShaderChangeDisplacement::Describe(engine::Schema<JX_LogicShaderChangeDisplacement>& schema) {
    schema.Extends<JX_Logic>()
        .Field("mMovementFactorX", &JX_LogicShaderChangeDisplacement::mMovementFactorX)
        .Field("mMovementFactorY", &JX_LogicShaderChangeDisplacement::mMovementFactorY);
}

void JX_LogicShaderChangeDisplacement::Reset() {
    JX_Logic::Reset();
    mCounter = {};
}

LogicState JX_LogicShaderChangeDisplacement::UpdateState() {
    // Keeping only the fraction holds the offset within 0 to 1: -0.1 becomes 0.9, the same place
    // on a repeating texture.
    mCounter = glm::fract(mCounter + Vec2(-mMovementFactorX, mMovementFactorY) * engine::DeltaTime());
    GetComponent<engine::Renderer>()->OwnMaterial()->SetTextureOffset("_NoiseTex", mCounter);
    return LogicState::Idle;
}
