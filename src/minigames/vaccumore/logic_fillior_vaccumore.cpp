/*
 * Eats foods that come within its trigger and charges a penalty for each. UpdateState does the
 * eating as part of deciding the next state: Idle looks for bodies and goes to Attack if there are
 * any, and Attack returns to Idle when its animation is done. Once isDead is set, either state
 * leads to Die and then to Disactivated, where it stays until a Reset.
 */
#include "minigames/vaccumore/logic_fillior_vaccumore.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "minigames/mini_game_controller.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr int kPenalty = 500;  // points a food

}  // namespace

void JX_LogicFilliorVaccumore::Describe(engine::Schema<JX_LogicFilliorVaccumore>& schema) {
    schema.Extends<JX_Logic>().Field("zPosition", &JX_LogicFilliorVaccumore::zPosition);
}

void JX_LogicFilliorVaccumore::Initialize() {
    physicsComponent = GetComponent<JX_PhysicsTrigger>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
    sprite->Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void JX_LogicFilliorVaccumore::Reset() {
    sprite->Enable();
    physicsComponent->Enable();
    isDead = false;
    JX_Logic::Reset();
}

LogicState JX_LogicFilliorVaccumore::UpdateState() {
    switch (currentState) {
        case LogicState::Idle:
            // CheckRoofCollision eats as it answers, so isDead is tested first: a dead one takes
            // no further food.
            return isDead ? LogicState::Die : CheckRoofCollision() ? LogicState::Attack : currentState;
        case LogicState::Attack:
            // Nothing is eaten during the animation; what drifts in meanwhile is found on the
            // return to Idle.
            return isDead ? LogicState::Die : sprite->IsAnimationDone() ? LogicState::Idle : currentState;
        case LogicState::Die: return sprite->IsAnimationDone() ? LogicState::Disactivated : currentState;
        default: return currentState;
    }
}

void JX_LogicFilliorVaccumore::ChangeState(LogicState state) {
    switch (state) {
        case LogicState::Idle: sprite->SetAnimation("Idle"); break;
        case LogicState::Attack:
            PlayFx("Fillior_eats");
            sprite->SetAnimation("Eat");
            break;
        case LogicState::Die:
            // Reset enables the trigger again, and also the sprite that Disactivated turns off.
            physicsComponent->Disable();
            sprite->SetAnimation("Die");
            PlayFx("Fillior_dies");
            break;
        case LogicState::Disactivated: sprite->Disable(); break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

bool JX_LogicFilliorVaccumore::CheckRoofCollision() {
    const std::vector<Ref<JX_Physics>> bodies = physicsComponent->GetInsideTriggerObjects();
    for (const auto body : bodies) {
        // A disabled body has been eaten already or is in the player's hand, so it costs nothing.
        if (!body->IsEnabled() || body->GetComponent<JX_LogicBonusVaccumore>()) continue;
        JX_MiniGameController::Instance->SetPenalization(kPenalty);
        body->Owner().SendUpwards(msg::ComerAlimento);
    }
    return !bodies.empty();
}
