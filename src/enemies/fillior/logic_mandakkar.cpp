/*
 * Flies a hatchling from the place where it hatched to a hovering point, into an aimless patrol,
 * and at last into a straight dive and a burst. UpdateState steers the body and picks the next
 * state, while ChangeState does the work of entering it. The flags recentEnabled,
 * forceReachPosition and isDead hold requests until UpdateState next looks at them. The object
 * must stand at its hatching place before Enable, and its hovering point must be set before the
 * flight begins.
 */
#include "enemies/fillior/logic_mandakkar.h"

#include "enemies/fillior/random_move.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/victims.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_flying_character.h"

using enum LogicState;

namespace {

constexpr float kSpeedUnit = 10;       // units per second
constexpr float kArrivalSpeed = 0.1f;  // of the flight's first speed
constexpr float kHoverDepth = -0.1f;   // brings it out in front of the nest

}  // namespace

void JX_LogicMandakkar::Describe(engine::Schema<JX_LogicMandakkar>& schema) {
    schema.Extends<JX_Logic>()
        .Field("chaseRangeFront", &JX_LogicMandakkar::chaseRangeFront)
        .Field("chaseRangeBack", &JX_LogicMandakkar::chaseRangeBack)
        .Field("chaseVisualHeightRange", &JX_LogicMandakkar::chaseVisualHeightRange)
        .Field("moveToPositionSpeedBase", &JX_LogicMandakkar::moveToPositionSpeedBase)
        .Field("moveToPositionSpeedVariancePerc", &JX_LogicMandakkar::moveToPositionSpeedVariancePerc)
        .Field("kamikazedSpeed", &JX_LogicMandakkar::kamikazedSpeed)
        .Field("patrollingSpeed", &JX_LogicMandakkar::patrollingSpeed)
        .Field("moveToPositionMargin", &JX_LogicMandakkar::moveToPositionMargin)
        .Field("timeToAttack", &JX_LogicMandakkar::timeToAttack)
        .Field("timeToDie", &JX_LogicMandakkar::timeToDie)
        .Field("zPosition", &JX_LogicMandakkar::zPosition)
        .On(msg::ApplyObjectEffect, &JX_LogicMandakkar::ApplyObjectEffect);
}

void JX_LogicMandakkar::Initialize() {
    sprite = GetComponent<JX_GraphicsSprite>();
    physicsComponent = GetComponent<JX_PhysicsFlyingCharacter>();
    randomMove = GetComponent<JX_RandomMove>();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void JX_LogicMandakkar::Reset() {
    randomMove->SetComponentEnabled(false);
    // With recentEnabled down, Disactivated holds until Enable is called.
    forceReachPosition = recentEnabled = isDead = false;
    JX_Logic::Reset();
}

void JX_LogicMandakkar::Enable() {
    // A Reset belongs before this call, not after it: it would lower this flag again, while an
    // isDead left up would send Spawn straight to Crash.
    recentEnabled = true;
    sprite->Enable();
    sprite->SetAnimation("Idle");
    physicsComponent->SetVelocityModifier({});
    // The body takes its place from the object, so the object has to be moved there first.
    physicsComponent->SetPositionWithoutDetectingCollisions(Owner().Position());
    physicsComponent->Enable();
}

void JX_LogicMandakkar::KillIt(Dying wayToDie) {
    JX_Logic::KillIt(wayToDie);
    // This raises a flag and no more. The burst starts when UpdateState next reads it, and
    // Disactivated ignores it.
    ActivateDieState();
}

void JX_LogicMandakkar::ApplyObjectEffect(JX_Collision collision) {
    Kill(collision.otherObject, Dying::Normal);
}

LogicState JX_LogicMandakkar::UpdateState() {
    switch (currentState) {
        case Disactivated: return recentEnabled ? Spawn : Disactivated;
        case Spawn: return isDead ? Crash : UpdateSpawn();
        case ReachedPosition: return Patrolling;
        case Patrolling: return isDead ? Crash : UpdatePatrolling();
        case Attack: return UpdateAttack();
        case Crash: return sprite->IsAnimationDone() ? Disactivated : Crash;
        default: return currentState;
    }
}

LogicState JX_LogicMandakkar::UpdateSpawn() {
    // Contact is tested before forceReachPosition, so even a forced arrival bursts when it touches
    // something.
    if (HasCollided()) {
        RotateByDirection();
        return Crash;
    }
    if (!forceReachPosition && !MoveToPositionAfterSpawn()) return Spawn;
    physicsComponent->SetVelocity({});
    physicsComponent->SetVelocityModifier({});
    return ReachedPosition;
}

LogicState JX_LogicMandakkar::UpdatePatrolling() {
    // The time in sight must be unbroken. With timeToAttack at 0.5, 0.4 seconds in sight and then
    // one update out of it start the count again from 0.
    if (IsInSawRange(JX_GameWorldManager::Instance->GetZezoPosition())) {
        currentTimeToAttack += engine::DeltaTime();
        if (currentTimeToAttack >= timeToAttack) return Attack;
    } else if (HasCollided()) {
        RotateByDirection();
        return Crash;
    } else {
        currentTimeToAttack = 0;
    }
    // This direction is no unit vector: it already carries the drift's own speed and slowing,
    // which patrollingSpeed then multiplies.
    Move(randomMove->GetMoveDirection(), patrollingSpeed);
    return Patrolling;
}

LogicState JX_LogicMandakkar::UpdateAttack() {
    // The direction was fixed on entering the state, so the dive does not follow a Zezo that steps
    // aside.
    Move(kamikazedDir, kamikazedSpeed);
    timeToDieNow -= engine::DeltaTime();
    if (timeToDieNow <= 0 || isDead || HasCollided()) return Crash;
    if (sprite->IsAnimationDone()) sprite->SetAnimation("ChargeLoop");
    return Attack;
}

void JX_LogicMandakkar::ChangeState(LogicState state) {
    randomMove->SetComponentEnabled(state == Patrolling);
    switch (state) {
        case Spawn: EnterSpawn(); break;
        case ReachedPosition: EnterReachedPosition(); break;
        case Patrolling:
            currentTimeToAttack = 0;
            randomMove->Activate();
            break;
        case Attack: EnterAttack(); break;
        case Crash: EnterCrash(); break;
        case Disactivated:
            sprite->Disable();
            physicsComponent->Disable();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicMandakkar::EnterSpawn() {
    // Left up, this flag would make Disactivated hatch it again right after its burst.
    recentEnabled = false;
    spawnPosition = Owner().Position();
    CalculateMoveToPositionSpeed();
    physicsComponent->SetCanMove(true);
    physicsComponent->Enable();
}

void JX_LogicMandakkar::EnterReachedPosition() {
    forceReachPosition = false;
    // The flight may end up to moveToPositionMargin aside of the point, or be skipped altogether,
    // so the body is put exactly on it here.
    physicsComponent->SetPositionWithoutDetectingCollisions(Vec3(positionAfterSpawn, 0));
    Owner().Move({0, 0, kHoverDepth});
}

void JX_LogicMandakkar::EnterAttack() {
    sprite->SetAnimation("ChargeStart");
    PlayFx("Mandakkar charges");
    timeToDieNow = timeToDie;
    kamikazedDir = CalculateMoveDirKamikazed();
    // At no rotation the sting points down, hence the turn from (0, -1, 0). A dive straight to the
    // right, (1, 0), turns it by 90 degrees.
    Owner().SetRotation(engine::FromToRotation({0, -1, 0}, Vec3(kamikazedDir, 0)));
}

Vec2 JX_LogicMandakkar::CalculateMoveDirKamikazed() const {
    // Depth is dropped before normalizing. Otherwise the distance in z would take its share of the
    // unit length and slow the dive.
    return engine::Normalized(Vec2(JX_GameWorldManager::Instance->GetZezoPosition() - Owner().Position()));
}

void JX_LogicMandakkar::EnterCrash() {
    sprite->SetAnimation("Explode");
    PlayFx("Mandakkar crash");
    // The body is off while "Explode" plays, and EnterSpawn allows it to move again.
    physicsComponent->Disable();
    physicsComponent->SetCanMove(false);
}

void JX_LogicMandakkar::Move(Vec2 direction, float speed) {
    physicsComponent->SetVelocity(Vec3(direction * speed * kSpeedUnit, 0));
}

void JX_LogicMandakkar::CalculateMoveToPositionSpeed() {
    // Subtracting 0.5 spreads the variance evenly about the base. With the defaults, a random
    // value of 0 gives 80 * 0.875 = 70 and a value of 1 gives 90.
    moveToPositionSpeed =
        moveToPositionSpeedBase * (1 + (engine::RandomValue() - 0.5f) * moveToPositionSpeedVariancePerc);
}

bool JX_LogicMandakkar::MoveToPositionAfterSpawn() {
    const Vec2 flight = positionAfterSpawn - spawnPosition;
    const float length = glm::length(flight);
    if (length < moveToPositionMargin) return true;

    Vec2 position = Owner().Position();
    // A flight of no length gets past the check above when the margin is 0, so the division needs
    // its own guard.
    const float left = length > 0 ? glm::distance(position, positionAfterSpawn) / length : 0;
    Vec2 heading = engine::Normalized(flight);
    for (const int axis : {0, 1}) {
        // The product is positive while the target still lies ahead on this axis. Once it is
        // reached or passed, the position is pinned to it and the heading loses that axis, so the
        // flight cannot overshoot or swing back.
        if ((positionAfterSpawn[axis] - position[axis]) * flight[axis] > 0) continue;
        position[axis] = positionAfterSpawn[axis];
        heading[axis] = 0;
    }
    Owner().SetXY(position);
    // The speed falls with the square of the distance left. Halfway it is 0.1 + 0.9 * 0.25 = 0.325
    // of the first speed, and near the end 0.1, so that it still arrives.
    Move(heading, moveToPositionSpeed * (kArrivalSpeed + (1 - kArrivalSpeed) * left * left));
    // What is left of a nearly upright flight is too slow to overcome the air's friction.
    return heading.y == 0 && std::abs(positionAfterSpawn.x - position.x) <= moveToPositionMargin;
}

bool JX_LogicMandakkar::IsInSawRange(Vec3 prey) const {
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    if (!zezo || zezo->GetCurrentState() == Die || !IsInView()) return false;
    const Vec3 offset = prey - Owner().Position();
    // The offset is mirrored when it looks left, so ahead is positive in front and negative
    // behind. Prey 30 units to the left of one looking left gives 30, which is tested against
    // chaseRangeFront.
    const float ahead = physicsComponent->isLookingRight ? offset.x : -offset.x;
    // The height range is a full span, half above and half below: 50 reaches 25 units each way.
    return ahead <= chaseRangeFront && -ahead <= chaseRangeBack && std::abs(offset.y) <= chaseVisualHeightRange / 2;
}

bool JX_LogicMandakkar::IsInView() const {
    const auto& camera = *JX_GameCamera::Instance;
    const auto& screens = *JX_ScreenManager::Instance;
    const Vec3 position = Owner().Position();
    // Under CameraVoid width alone counts, not height. Under CameraNormal nothing is in view
    // without a current screen, and in the other modes everything is.
    switch (camera.GetCameraMode()) {
        case CameraMode::CameraVoid:
            return std::abs(position.x - camera.GetPosition().x) <= screens.screenWidthFactorInPixels / 2;
        case CameraMode::CameraNormal:
            return screens.GetCurrentScreen() &&
                   screens.GetCurrentScreen()->quadWithAddedSides.IsPointInsideQuad(position);
        default: return true;
    }
}

bool JX_LogicMandakkar::HasCollided() const {
    return physicsComponent->collisionInfo.HasAnyCollision();
}

void JX_LogicMandakkar::RotateByDirection() {
    const JX_CollisionsInfo& contacts = physicsComponent->collisionInfo;
    // The floor wins when both are touched, and contact with a wall alone leaves the rotation as
    // it is.
    if (contacts.Floor.HasCollided()) {
        Owner().SetRotation({});
    } else if (contacts.Roof.HasCollided()) {
        Owner().SetRotation(engine::Euler(0, 0, 180));
    }
}
