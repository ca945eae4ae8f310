/*
 * Drives a slam through the states Alert, AttackStart, AttackEnd and back to Alert. Attack only
 * raises a flag, which UpdateState reads in Alert; the animation then sets the pace, its slam
 * frame reporting to the game logic and its last frame moving the state on. Bodies in the trigger
 * are smashed by PhysicsTriggerStay only around that slam frame.
 */
#include "minigames/custodiss/smashing_limb.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "terrain/physics/physics_trigger.h"

void SmashingLimb::Describe(engine::Schema<SmashingLimb>& schema) {
    schema.Extends<JX_Logic>()
        .Field("zPosition", &SmashingLimb::zPosition)
        .On(msg::PhysicsTriggerStay, &SmashingLimb::PhysicsTriggerStay);
}

void SmashingLimb::Initialize() {
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    attackTrigger = GetComponentInChildren<JX_PhysicsTrigger>();
    attackTrigger->Initialize();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void SmashingLimb::Reset() {
    isAttacking = false;
    JX_Logic::Reset();
}

LogicState SmashingLimb::UpdateState() {
    switch (currentState) {
        // GetReady is asked only while a request stands, so a subclass can use it to prepare the
        // slam over several steps.
        case LogicState::Alert: return isAttacking && GetReady() ? LogicState::AttackStart : currentState;
        case LogicState::AttackStart:
            if (sprite->GetCurrentFrame() == killObjectFrame) JX_MiniGameCustodissLogic::Current()->SetPicarEnSuelo();
            return sprite->IsAnimationDone() ? LogicState::AttackEnd : currentState;
        case LogicState::AttackEnd: return sprite->IsAnimationDone() ? LogicState::Alert : currentState;
        default: return currentState;
    }
}

void SmashingLimb::ChangeState(LogicState state) {
    // Spends the request; left raised, it would start another slam straight away.
    if (state == LogicState::Alert) isAttacking = false;
    sprite->SetAnimation(engine::NameOf(state), IsLookingRight());
    state == LogicState::AttackEnd ? attackTrigger->Disable() : attackTrigger->Enable();
    JX_Logic::ChangeState(state);
}

void SmashingLimb::Thump(float rumbleSeconds) const {
    if (PlayFx("Piston")) JX_GameWorldManager::Instance->ActivateRamble(RambleType::Piston, true, true, rumbleSeconds);
}

void SmashingLimb::PhysicsTriggerStay(Ref<JX_Physics> body) {
    // With a slam frame of 5, frames 4, 5 and 6 strike. A body in the air at that moment is
    // spared.
    const bool strikes =
        currentState == LogicState::AttackStart && std::abs(sprite->GetCurrentFrame() - killObjectFrame) <= 1;
    if (strikes && !body->IsOnAir()) body->Owner().SendUpwards(msg::KillIt, Dying::Smashed);
}
