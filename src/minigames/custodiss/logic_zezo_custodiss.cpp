/*
 * Drives a target through walking, turning, hopping, landing and being smashed, with an aura
 * sprite that plays the same animations as the body's sprite. Jump leaves a request in mJump,
 * which the next state update on foot uses up to enter JumpStart. A hit that counts sets isDead
 * and reports the kill to the game logic, and the Die state follows from a later update.
 */
#include "minigames/custodiss/logic_zezo_custodiss.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "terrain/physics/physics_character.h"

namespace {

constexpr Vec3 kAuraOffset{0, 0, 0.2f};

}  // namespace

void JX_LogicZezoCustodiss::Describe(engine::Schema<JX_LogicZezoCustodiss>& schema) {
    schema.Extends<JX_Logic>()
        .Required("zezoAuraSprite", &JX_LogicZezoCustodiss::zezoAuraSprite)
        .On(msg::Burning, &JX_LogicZezoCustodiss::Burning);
}

void JX_LogicZezoCustodiss::Initialize() {
    CustodissCreature::Initialize();
    graphicsDisplacementControllerAura.Initialize(&Body(), zezoAuraSprite, kAuraOffset);
    Owner().SetZ(JX_GameWorldManager::Instance->zezoZ);
}

void JX_LogicZezoCustodiss::Reset() {
    mJump = false;
    graphicsDisplacementControllerAura.Reset();
    CustodissCreature::Reset();
    // The base reset has just given the sprite a random frame, so the aura must copy it afterwards
    // to stay in step.
    zezoAuraSprite->SetFrame(sprite->GetCurrentFrame());
}

void JX_LogicZezoCustodiss::UpdateLogic() {
    CustodissCreature::UpdateLogic();
    // Runs after the creature's own logic, so that the aura follows the state reached in this
    // step.
    graphicsDisplacementControllerAura.UpdateDisplacement();
}

LogicState JX_LogicZezoCustodiss::UpdateState() {
    switch (currentState) {
        case LogicState::Walk:
        // Reading the request also clears it, so one request gives one hop. A request made during
        // JumpStart or Landing stays set until the target is walking again.
        case LogicState::Turn: return UpdateOnFoot(std::exchange(mJump, false));
        case LogicState::JumpStart: return Body().IsGrounded() ? LogicState::Landing : currentState;
        case LogicState::Landing: return sprite->IsAnimationDone() ? LogicState::Walk : currentState;
        case LogicState::Die: return UpdateDying();
        default: return currentState;
    }
}

void JX_LogicZezoCustodiss::ChangeState(LogicState state) {
    const bool isLookingRight = Body().isLookingRight;
    switch (state) {
        case LogicState::Walk: SetAnimation("Walk", isLookingRight); break;
        case LogicState::Turn: SetAnimation("Turn", !isLookingRight); break;
        case LogicState::JumpStart: SetAnimation("Fall", isLookingRight); break;
        case LogicState::Landing: SetAnimation("Land", isLookingRight); break;
        case LogicState::Die:
            Body().SetForceUnattachAllParticles(true);
            JX_GameWorldManager::Instance->PlayFx("Zezo_Die", Owner(), true);
            SetAnimation("DieSmashed", isLookingRight);
            Body().Disable();
            Stop();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicZezoCustodiss::KillIt(Dying wayToDie) {
    // A jump that was decided in the last step counts, or the target would die without ever showing it.
    const auto isAloft = [](LogicState state) {
        return state == LogicState::JumpStart || state == LogicState::Landing;
    };
    if (isDead || !IsPresent() || isAloft(currentState) || isAloft(newState)) return;
    // Set before the kill is reported: a second limb that strikes the same target finds it dead,
    // and the target is counted once.
    isDead = true;
    JX_Logic::KillIt(wayToDie);
    JX_MiniGameCustodissLogic::Current()->SetKillTarget();
}

void JX_LogicZezoCustodiss::Jump() {
    CustodissCreature::Jump();
    mJump = true;
}

// ChangeState goes through here for its animations, which keeps both sprites on the same one.
void JX_LogicZezoCustodiss::SetAnimation(std::string_view name, bool isLookingRight) {
    CustodissCreature::SetAnimation(name, isLookingRight);
    zezoAuraSprite->SetAnimation(name, isLookingRight);
}

void JX_LogicZezoCustodiss::Burning(float perc) {
    const Color glow = JX_GameWorldManager::Instance->GetBurningColor(perc);
    sprite->SetColor(glow);
    // The aura takes its glow through a named material property, the body's sprite through its
    // plain colour.
    zezoAuraSprite->SetColor("_BurningColor", glow);
}
