/*
 * Runs one coconut through store, flight and break: Disactivated, Attack, Crash and back to
 * Disactivated. ActivateCoconut only notes the launch, which the next UpdateState in store picks
 * up, and entering Attack then shows the sprite and starts the body. In flight, Fly decides each
 * step whether it goes on, breaks or returns to store. KillIt and ApplyObjectEffect do not change
 * the state themselves but set destroyCoconut, which Fly reads.
 */
#include "level/mechanisms/coconut.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "level/victims.h"
#include "terrain/physics/physics_movable.h"

using enum LogicState;

namespace {

constexpr Color kBurningTint{1, 0.5f, 0};

}  // namespace

void JX_Coconut::Describe(engine::Schema<JX_Coconut>& schema) {
    schema.Extends<JX_Logic>()
        .Field("zPosition", &JX_Coconut::zPosition)
        .On(msg::ApplyObjectEffect, &JX_Coconut::ApplyObjectEffect);
}

void JX_Coconut::Initialize() {
    physicsComponent = GetComponent<JX_PhysicsMovable>();
    sprite = GetComponent<JX_GraphicsSprite>();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void JX_Coconut::Reset() {
    JX_Logic::Reset();
    SetBurning(false);
    // Drops a launch that was asked for but has not begun.
    activateCoconut = false;
}

void JX_Coconut::KillIt(Dying wayToDie) {
    destroyCoconut = true;
    JX_Logic::KillIt(wayToDie);
}

void JX_Coconut::ActivateCoconut(Vec3 velocity) {
    activateCoconut = true;
    launchVelocity = velocity;
}

void JX_Coconut::SetBurning(bool burning) {
    isBurning = burning;
    sprite->SetColor(burning ? kBurningTint : engine::kWhite);
}

int JX_Coconut::GetNumBounces() const {
    return physicsComponent->GetNumBounces();
}

LogicState JX_Coconut::UpdateState() {
    switch (currentState) {
        // The exchange uses up the request, so one activation gives one flight.
        case Disactivated: return std::exchange(activateCoconut, false) ? Attack : Disactivated;
        case Attack: return Fly();
        case Crash: return sprite->IsAnimationDone() ? Disactivated : Crash;
        default: ReportUnknownState(currentState); return currentState;
    }
}

void JX_Coconut::ChangeState(LogicState state) {
    switch (state) {
        case Disactivated:
            sprite->Disable();
            StopBody();
            break;
        case Attack:
            // A kill that came while the coconut lay in store must not break the new shot at once.
            destroyCoconut = false;
            sprite->SetAnimation("Attack");
            sprite->Enable();
            // Undoes StopBody before the body is given its speed.
            physicsComponent->Enable();
            physicsComponent->SetGravityTemporarilyDisactivated(false);
            physicsComponent->SetVelocityWithoutLimit(launchVelocity);
            break;
        case Crash:
            PlayFx("Cocorain impact");
            sprite->SetAnimation("Crash");
            StopBody();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

LogicState JX_Coconut::Fly() {
    JX_PhysicsMovable& body = *physicsComponent;
    // Turns the coconut's up axis along its path, so a straight fall gives half a turn. A body at
    // rest has no direction to follow and keeps its last rotation.
    if (body.isMoving) Owner().SetRotation(engine::FromToRotation({0, 1, 0}, body.GetLastMovement()));

    // A body that is stuck against something breaks whatever the colour, even on green.
    if (destroyCoconut || (!body.isMoving && body.collisionInfo.HasAnyCollision())) return Crash;
    // A coconut that has left the terrain or fallen asleep goes back to store without the crash
    // clip or its sound.
    if (body.IsOverOutOfTerrainElapsedTime() || body.IsSleeping()) return Disactivated;
    return body.collisionInfo.HasCollisionsWithObjects() || HasHitHardGround() ? Crash : Attack;
}

// The first side found touching terrain decides. White and green let the coconut fly on, any other
// colour breaks it, and with no contact the answer is false.
bool JX_Coconut::HasHitHardGround() const {
    for (const Direction side : engine::EnumValues<Direction>()) {
        const JX_Collision& contact = physicsComponent->collisionInfo.GetCollisionDirection(side).collisionWithTerrain;
        if (contact.hasCollided)
            return contact.collisionColor != TerrainColor::White && contact.collisionColor != TerrainColor::Green;
    }
    return false;
}

void JX_Coconut::StopBody() {
    physicsComponent->SetGravityTemporarilyDisactivated(true);
    physicsComponent->Disable();
}

void JX_Coconut::ApplyObjectEffect(JX_Collision collision) {
    // A victim that leaves the world at once takes the contact with it.
    destroyCoconut = true;
    // A burning coconut passes on its own way of dying, so the victim can tell the two apart.
    Kill(collision.otherObject, isBurning ? Dying::FireCocorain : Dying::Normal);
}
