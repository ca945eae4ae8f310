/*
 * Holds what the creatures of the smashing game share: finding the body and the sprite, being
 * shown or hidden, and the choice of state on foot and in death. Derived classes call UpdateOnFoot
 * and UpdateDying from their own UpdateState. The isDead flag they set becomes the Die state
 * there, and the creature stays present until the death animation is done.
 */
#include "minigames/custodiss/custodiss_creature.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"

void CustodissCreature::Initialize() {
    physicsComponent = GetComponentInChildren<JX_PhysicsCharacter>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
    JX_LogicWithGraphicsDisplacementController::Initialize();
}

void CustodissCreature::Reset() {
    isDead = false;
    sprite->Enable();
    physicsComponent->Enable();
    JX_LogicWithGraphicsDisplacementController::Reset();
    sprite->SetRandomFrame();
    // Comes last, so that nothing above can leave a waiting creature in sight.
    SetPresent(false);
}

void CustodissCreature::Pause() {
    for (const auto picture : GetComponentsInChildren<JX_GraphicsComponent>()) picture->Pause();
    JX_Logic::Pause();
}

void CustodissCreature::Unpause() {
    for (const auto picture : GetComponentsInChildren<JX_GraphicsComponent>()) picture->Unpause();
    JX_Logic::Unpause();
}

void CustodissCreature::Jump() {
    physicsComponent->SetVelocityX(0);
    physicsComponent->SetNextMovement(MoveDirection::Stop);
    physicsComponent->Jump();
}

void CustodissCreature::SetPresent(bool present) {
    isPresent = present;
    for (const auto renderer : GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        renderer->SetEnabled(present);
    }
}

void CustodissCreature::SetAnimation(std::string_view name, bool isLookingRight) {
    sprite->SetAnimation(name, isLookingRight);
}

// Death outranks take-off, and take-off outranks turning, so a creature can leave the ground in
// the middle of a turn.
LogicState CustodissCreature::UpdateOnFoot(bool takesOff) const {
    if (isDead) return LogicState::Die;
    if (takesOff) return LogicState::JumpStart;
    if (currentState == LogicState::Turn) return sprite->IsAnimationDone() ? LogicState::Walk : currentState;
    return physicsComponent->HasChangedDirection() ? LogicState::Turn : currentState;
}

LogicState CustodissCreature::UpdateDying() {
    // Checking isPresent first lets the hiding happen once, while the state stays Die.
    if (isPresent && sprite->IsAnimationDone()) SetPresent(false);
    return LogicState::Die;
}

void CustodissCreature::Stop() {
    physicsComponent->SetVelocity({});
    physicsComponent->SetNextMovement(MoveDirection::Stop);
}
