/*
 * Takes a paint box through one drop and leaves it ready for another. Empieza places and tints it,
 * then either lets it go at once or starts the routine that lowers it in jerks; both ways end in
 * LetGo, which enables the body. UpdateState waits for a collision, has Land settle what the box
 * does, and plays the crash before the box is hidden. The Idle state covers both the lowering and
 * the fall.
 */
#include "minigames/klimeth/logic_klimeth_box.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "minigames/klimeth/logic_player_klimeth.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"

using enum LogicState;

namespace {

// The lowering has a name so that ChangeState can stop it alone; a splash begun by Land must
// outlive the change to Crash.
constexpr std::string_view kLowering = "StartPhysics";
constexpr float kLoweringDepth = 50;
constexpr int kMinJerks = 6;
constexpr int kMaxJerks = 9;

constexpr Vec3 kToSplash{0, -10, 0};
constexpr int kSplashReach = 20;
constexpr Vec2 kSplashDirections[] = {{0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}};

constexpr Vec3 kToWipe{0, -20, 0};
constexpr Vec2 kWipeSize{135, 50};
constexpr Vec3 kToWipeParticle{0, -10, -0.01f};
constexpr float kWipeParticleScale = 35;

/// What is added to the box's dark picture.
Color GlazeOf(TerrainColor color) {
    switch (color) {
        case TerrainColor::Black: return {0.2f, 0.06f, 0.35f, 0};
        case TerrainColor::Blue: return {0.11f, 0.55f, 0.69f, 0};
        case TerrainColor::Red: return {0.65f, 0, 0, 0};
        case TerrainColor::Yellow: return {0.9f, 0.77f, 0.21f, 0};
        case TerrainColor::Green: return {0.2f, 0.33f, 0.11f, 0};
        case TerrainColor::Brown: return {0.52f, 0.27f, 0.11f, 0};
        default: return {0.28f, 0.75f, 0.86f, 0};
    }
}

}  // namespace

void JX_LogicKlimethBox::Describe(engine::Schema<JX_LogicKlimethBox>& schema) {
    schema.Extends<JX_LogicWithGraphicsDisplacementController>()
        .Field("downSpeed", &JX_LogicKlimethBox::downSpeed)
        .Field("waitTimeBetweenDowns", &JX_LogicKlimethBox::waitTimeBetweenDowns);
}

void JX_LogicKlimethBox::Initialize() {
    physics = GetComponentInChildren<JX_PhysicsMovable>();
    sprite = GetComponentInChildren<JX_GraphicsSprite>();
    JX_LogicWithGraphicsDisplacementController::Initialize();
}

void JX_LogicKlimethBox::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicKlimethBox::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_LogicKlimethBox::Empieza(Vec3 position, TerrainColor color, bool forceFall) {
    JX_GameWorldManager::Instance->RecycleGameObject(&Owner(), position);
    physics->SetPositionWithoutDetectingCollisions(position);
    graphicsDisplacementController.UpdateDisplacement();
    mColor = color;
    sprite->SetColor(GlazeOf(color));
    // Must come before the fall or the lowering starts, since ChangeState stops the lowering
    // routine, disables the body and sets the "Idle" animation.
    ChangeState(Idle);
    if (forceFall) return LetGo();
    StartRoutine(kLowering, StartPhysics(engine::RandomInt(kMinJerks, kMaxJerks + 1)));
}

void JX_LogicKlimethBox::Finish() {
    StopAllRoutines();
    ChangeState(Disactivated);
}

// Eight steps make jerks of 50 / 8 = 6.25 units. At 10 units a second each takes 0.625 seconds,
// and the box then hangs until 1.5 seconds have passed, so it falls after about 12 seconds.
engine::Routine JX_LogicKlimethBox::StartPhysics(int steps) {
    const float jerk = kLoweringDepth / static_cast<float>(steps);
    for (int step = 1; step <= steps; ++step) {
        if (step == steps) sprite->SetAnimation("Tremble");
        const float top = physics->GetPosition().y;
        // The larger of the two times lets a slow box finish its jerk: at 2 units a second, 6.25
        // units need 3.125 seconds rather than 1.5.
        for (float time = 0; time < std::max(waitTimeBetweenDowns, jerk / downSpeed);) {
            co_await engine::NextFrame();
            // Time stands still while the logic may not update, so a pause does not shorten the
            // warning.
            if (CanUpdate()) time += engine::DeltaTime();
            physics->Owner().SetY(top - std::min(time * downSpeed, jerk));
        }
    }
    LetGo();
}

void JX_LogicKlimethBox::LetGo() {
    // The lowering moved the owner directly while the body was disabled. Placing the body where it
    // now stands, before enabling it, keeps that descent out of the collision test.
    physics->SetPositionWithoutDetectingCollisions(physics->GetPosition());
    physics->Enable();
    sprite->SetAnimation("Fall");
}

LogicState JX_LogicKlimethBox::UpdateState() {
    if (currentState == Idle && physics->collisionInfo.HasAnyCollision()) {
        Land();
        return Crash;
    }
    return currentState == Crash && sprite->IsAnimationDone() ? Disactivated : currentState;
}

void JX_LogicKlimethBox::ChangeState(LogicState state) {
    StopRoutines(kLowering);
    // Every change of state leaves the body disabled, so the box can collide only after LetGo.
    physics->Disable();
    switch (state) {
        case Idle:
            sprite->Enable();
            sprite->SetAnimation("Idle");
            break;
        case Crash:
            PlayFx("Mandakkar crash");
            sprite->SetAnimation("Crash");
            break;
        default: sprite->Disable();
    }
    JX_Logic::ChangeState(state);
}

// Hitting the Klimeth takes precedence over the paint, so a box that kills leaves the floor as it
// was. The collision has to be read before the body is disabled.
void JX_LogicKlimethBox::Land() {
    JX_LogicPlayerKlimeth& klimeth = *JX_LogicPlayerKlimeth::Instance;
    const Vec3 point = physics->GetPosition() + kToSplash;
    if (physics->HasCollidedWithObject(klimeth.GetBody())) {
        klimeth.KillIt(Dying::Box);
    } else if (mColor == TerrainColor::Black) {
        Wipe(point);
    } else {
        StartRoutine(Splash(point, mColor));
    }
    physics->Disable();
}

void JX_LogicKlimethBox::Wipe(Vec3 point) {
    JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(
        RemovePaintingsMode::GraphicsAndPhysics, {point + kToWipe, kWipeSize.x, kWipeSize.y}, /*usePainting=*/false,
        /*brushSizeMargin=*/false, /*radiumToUseInsteadQuad=*/-1, this, /*createParticleWhenRemovingQuad=*/true);
    JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter,
                                                point + kToWipeParticle, {}, kWipeParticleScale, "Black");
}

// Paints one ring of five points a frame, reaching from 0 to 19 units. The diagonals are not
// normalised, so they end 19 units across and 19 down. The point and colour are copies, because
// the box may be sent out again with another colour while this still runs.
engine::Routine JX_LogicKlimethBox::Splash(Vec3 point, TerrainColor color) {
    for (int reach = 0; reach < kSplashReach; ++reach) {
        for (const Vec2& direction : kSplashDirections) {
            JX_PhysicsManager::Instance->PaintPoint(point + Vec3(direction * static_cast<float>(reach), 0), color,
                                                    /*doRecentVertexAnimation=*/true);
        }
        co_await engine::NextFrame();
    }
}
