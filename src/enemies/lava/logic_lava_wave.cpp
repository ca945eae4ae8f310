/*
 * Moves a lava surface down and up between two heights, with a rest at each end, and kills the
 * bodies that its trigger reports. Idle is the moving state: MoveWave runs until it reaches an
 * end, then Rest waits there and sets movingUp for the way back. Movement goes through the
 * trigger's physics, and MoveWave reads the resulting position back on later updates. The texture
 * scrolls in every state.
 */
#include "enemies/lava/logic_lava_wave.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "level/victims.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

namespace {

constexpr float kArrivalTolerance = 0.01f;  // a position does not come back through a parent's transform exactly

void Scroll(engine::Material& material, std::string_view texture, float speed) {
    Vec2 offset = material.TextureOffset(texture);
    // Keeping the fraction alone stops the offset from growing and losing precision: 0.9 + 0.3
    // becomes 0.2. It suits negative speeds too, as -0.1 becomes 0.9.
    offset.x = glm::fract(offset.x + speed * engine::DeltaTime());
    material.SetTextureOffset(texture, offset);
}

}  // namespace

void JX_LogicLavaWave::Describe(engine::Schema<JX_LogicLavaWave>& schema) {
    schema.Extends<JX_Logic>()
        .Field("moveDistance", &JX_LogicLavaWave::moveDistance)
        .Field("moveSpeed", &JX_LogicLavaWave::moveSpeed)
        .Field("bouncyFactor", &JX_LogicLavaWave::bouncyFactor)
        .Field("timeStoppedAtMaxY", &JX_LogicLavaWave::timeStoppedAtMaxY)
        .Field("timeStoppedAtMinY", &JX_LogicLavaWave::timeStoppedAtMinY)
        .Field("graphicsMoveSpeedMain", &JX_LogicLavaWave::graphicsMoveSpeedMain)
        .Field("graphicsMoveSpeedBackground", &JX_LogicLavaWave::graphicsMoveSpeedBackground)
        .Field("skipKillFramesAtReset", &JX_LogicLavaWave::skipKillFramesAtReset)
        .On(msg::PhysicsTriggerStay, &JX_LogicLavaWave::PhysicsTriggerStay);
}

void JX_LogicLavaWave::Initialize() {
    JX_Logic::Initialize();
    mLavaRenderer = GetComponent<engine::Renderer>();
    physicsComponent = GetComponent<JX_PhysicsTrigger>();
    // The height at this moment becomes high tide, so the object must already stand there.
    maxY = Owner().Position().y;
    minY = maxY - moveDistance;
}

void JX_LogicLavaWave::Reset() {
    JX_Logic::Reset();
    currentKillFramesAtReset = skipKillFramesAtReset;
}

void JX_LogicLavaWave::PhysicsTriggerStay(Ref<JX_Physics> body) {
    // Nothing is killed in the first updates after a reset, nor in a frame longer than the physics
    // accepts.
    if (currentKillFramesAtReset > 0 || engine::DeltaTime() > JX_PhysicsManager::Instance->maximumTimeToUpdatePhysics)
        return;
    Kill(body, Dying::Normal);
}

LogicState JX_LogicLavaWave::UpdateState() {
    // From 2, the first update leaves 1, which still spares bodies, and the second leaves 0, which
    // lets it kill.
    if (currentKillFramesAtReset > 0) --currentKillFramesAtReset;
    UpdateTextureOffset();
    switch (currentState) {
        case Idle: return MoveWave();
        case StoppedAtMaxY: return Rest(timeStoppedAtMaxY);
        case StoppedAtMinY: return Rest(timeStoppedAtMinY);
        default: return currentState;
    }
}

void JX_LogicLavaWave::ChangeState(LogicState state) {
    // Both rests share this timer, so it must start from 0 at each change of state.
    currentTimeStopped = 0;
    JX_Logic::ChangeState(state);
}

LogicState JX_LogicLavaWave::MoveWave() {
    const float y = Owner().Position().y;
    const float end = movingUp ? maxY : minY;
    // This return also comes before the division below, which would be by zero for a wave with no
    // moveDistance.
    if (std::abs(end - y) <= kArrivalTolerance) {
        if (!movingUp) return StoppedAtMinY;
        // Done on arrival and not during the rest, so the paint is stripped once per tide.
        EraseCoveredPaintings();
        return StoppedAtMaxY;
    }
    // This is 0 at mid tide and 1 at either end. Between 0 and 100, a height of 75 gives 50 / 100
    // = 0.5, and so a speed of 0.525 * moveSpeed with the default bouncyFactor. That factor must
    // stay above 0, or the wave could not leave its ends.
    const float fromMiddle = std::abs(2 * y - minY - maxY) / (maxY - minY);
    const float speed = moveSpeed * engine::Lerp(1.0f, bouncyFactor, fromMiddle);
    SetPosition(engine::MoveTowards(y, end, speed * engine::DeltaTime()));
    return Idle;
}

LogicState JX_LogicLavaWave::Rest(float seconds) {
    currentTimeStopped += engine::DeltaTime();
    if (currentTimeStopped <= seconds) return currentState;
    // It rises after low tide and falls after high tide. This relies on Rest being called in the
    // two stopped states alone.
    movingUp = currentState == StoppedAtMinY;
    return Idle;
}

void JX_LogicLavaWave::SetPosition(float y) {
    const Vec3 position = Owner().Position();
    physicsComponent->MoveToPosition({position.x, y, position.z});
}

void JX_LogicLavaWave::EraseCoveredPaintings() {
    const JX_Quad covered(Owner().Position(), physicsComponent->GetWidth(), physicsComponent->GetHeight());
    JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(RemovePaintingsMode::GraphicsAndPhysics, covered,
                                                           /*usePainting=*/true, /*brushSizeMargin=*/false,
                                                           /*radiumToUseInsteadQuad=*/-1, this,
                                                           /*createParticleWhenRemovingQuad=*/false);
}

void JX_LogicLavaWave::UpdateTextureOffset() {
    engine::Material& material = *mLavaRenderer->OwnMaterial();
    // The two layers run at their own speeds. At the default 0.3 and 0.5 they repeat after about
    // 3.3 and 2 seconds.
    Scroll(material, engine::kMainTexture, graphicsMoveSpeedMain);
    Scroll(material, "_VoidTexture", graphicsMoveSpeedBackground);
}
