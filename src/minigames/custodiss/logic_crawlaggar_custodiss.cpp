/*
 * Drives a friend through walking, turning, hopping and dying. It keeps no jump request: take-off
 * is read from the body being in the air. A hit that counts sets isDead and tells the game at
 * once, and the next state update on foot turns it into Die.
 */
#include "minigames/custodiss/logic_crawlaggar_custodiss.h"

#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "terrain/physics/physics_character.h"

LogicState JX_LogicCrawlaggarCustodiss::UpdateState() {
    switch (currentState) {
        case LogicState::Walk:
        // A change of direction in the air goes to Turn first and is not taken for a take-off.
        // Landing has no timed end: it lasts until the friend takes off, turns or dies.
        case LogicState::Landing: return UpdateOnFoot(Body().IsOnAir() && !Body().HasChangedDirection());
        case LogicState::Turn: return UpdateOnFoot(false);
        case LogicState::JumpStart: return Body().IsOnAir() ? currentState : LogicState::Landing;
        case LogicState::Die: return UpdateDying();
        default: return currentState;
    }
}

void JX_LogicCrawlaggarCustodiss::ChangeState(LogicState state) {
    const bool isLookingRight = Body().isLookingRight;
    switch (state) {
        case LogicState::Walk: SetAnimation("Walk", isLookingRight); break;
        case LogicState::Turn: SetAnimation("Turn", !isLookingRight); break;
        case LogicState::JumpStart: SetAnimation("FallUnmorphed", isLookingRight); break;
        case LogicState::Landing: SetAnimation("LandingUnmorphed", isLookingRight); break;
        case LogicState::Die:
            PlayFx("Crawlaggar_dies");
            SetAnimation("DieUnmorphed", true);
            Stop();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicCrawlaggarCustodiss::KillIt(Dying /*wayToDie*/) {
    // A second hit finds isDead set, so one friend is reported once.
    if (isDead || !IsPresent() || currentState == LogicState::JumpStart) return;
    isDead = true;
    JX_MiniGameCustodissLogic::Current()->SetKillFriend();
}
