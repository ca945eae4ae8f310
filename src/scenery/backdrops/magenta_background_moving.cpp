/*
 * Scrolls two textures of one renderer at speeds that wander a little on each update. The speeds
 * live in WorldLocal storage, so the layers of a world read and change the same pair, while
 * offsets and the hurry factor belong to each layer. Reset sets the tiling, draws new speeds and
 * applies the zero offsets; UpdateState then carries the motion on. Initialize has to come first,
 * because Reset uses the renderer.
 */
#include "scenery/backdrops/magenta_background_moving.h"

#include "engine/graphics/renderer.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr std::array kTextures{"_MainTex", "_MainTex2"};

// A type of its own keeps this WorldLocal entry apart from one for a plain array of the same
// shape.
struct SharedSpeeds : std::array<Vec2, kTextures.size()> {};

}  // namespace

void JX_MagentaBackgroundMoving::Describe(engine::Schema<JX_MagentaBackgroundMoving>& schema) {
    using Self = JX_MagentaBackgroundMoving;
    schema.Extends<JX_Logic>()
        .Field("initSpeed", &Self::initSpeed)
        .Field("minSpeed", &Self::minSpeed)
        .Field("maxSpeed", &Self::maxSpeed)
        .Field("moveSpeedVariancePerc", &Self::moveSpeedVariancePerc)
        .Field("magentaSpeedFactor", &Self::magentaSpeedFactor)
        .Field("magentaTransitionSpeed", &Self::magentaTransitionSpeed)
        .Field("restrictMovementToNegX", &Self::restrictMovementToNegX)
        .Field("tiling1", &Self::tiling1)
        .Field("tiling2", &Self::tiling2)
        .Field("zPosition", &Self::zPosition);
}

void JX_MagentaBackgroundMoving::Initialize() {
    JX_Logic::Initialize();
    renderer = GetComponent<engine::Renderer>();
    Owner().SetZ(zPosition);
}

void JX_MagentaBackgroundMoving::Reset() {
    JX_Logic::Reset();
    currentMagentaFactor = 1;
    currentOffsets = {};
    renderer->OwnMaterial()->SetTextureScale(kTextures[0], Vec2(tiling1));
    renderer->OwnMaterial()->SetTextureScale(kTextures[1], Vec2(tiling2));
    // Writes the shared pair, so the reset of one layer changes the speeds of the others too.
    for (Vec2& speed : engine::WorldLocal<SharedSpeeds>()) speed = StartingSpeed();
    UpdateTextureOffset();
}

LogicState JX_MagentaBackgroundMoving::UpdateState() {
    UpdateTextureOffset();
    return currentState;
}

void JX_MagentaBackgroundMoving::UpdateTextureOffset() {
    const float seconds = engine::DeltaTime();
    const bool isStirred = JX_BrushManager::Instance->HasPaintedOnMagenta();
    // Eases the change of pace in both directions. With a factor of 3 and a transition speed of 2,
    // going from 1 to 3 takes one second.
    currentMagentaFactor =
        engine::MoveTowards(currentMagentaFactor, isStirred ? magentaSpeedFactor : 1, magentaTransitionSpeed * seconds);

    for (std::size_t i = 0; i < kTextures.size(); ++i) {
        Vec2& speed = engine::WorldLocal<SharedSpeeds>()[i];
        // Runs once per layer and frame on shared values, so more layers make the speeds wander
        // faster. While stirred, the speeds hold and only the factor alters the pace.
        if (!isStirred) speed = Vec2{Wandered(speed.x), restrictMovementToNegX ? 0 : Wandered(speed.y)};
        Vec2& offset = currentOffsets[i];
        renderer->OwnMaterial()->SetTextureOffset(kTextures[i], offset);
        offset += speed * currentMagentaFactor * seconds;
        // Whole periods look the same, so dropping them keeps the offset small and precise. The
        // sign stays: 1.25 becomes 0.25 and -1.25 becomes -0.25.
        offset -= glm::trunc(offset);
    }
}

Vec2 JX_MagentaBackgroundMoving::StartingSpeed() const {
    if (restrictMovementToNegX) return {engine::RandomRange(0, initSpeed), 0};
    return {engine::RandomRange(-initSpeed, initSpeed), engine::RandomRange(-initSpeed, initSpeed)};
}

float JX_MagentaBackgroundMoving::Wandered(float speed) const {
    speed += (0.5f - engine::RandomValue()) * speed * moveSpeedVariancePerc;
    // The limits apply to the size and the direction is put back. With a minSpeed of 0.05, -0.02
    // becomes -0.05, while exactly 0 stays 0.
    return glm::sign(speed) * engine::Clamp(std::abs(speed), minSpeed, maxSpeed);
}
