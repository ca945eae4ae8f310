/*
 * Runs the life of a thing that can be eaten, from launch to disappearance. Launch enters
 * Activated, the ComerAlimento message sets doCrash, and UpdateState then answers Crash and after
 * it Die. ChangeState keeps picture, body and HUD handle in step with these states.
 */
#include "minigames/vaccumore/logic_aliment_vaccumore.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"

void Morsel::Describe(engine::Schema<Morsel>& schema) {
    schema.Extends<JX_Logic>().On(msg::ComerAlimento, &Morsel::ComerAlimento);
}

void JX_LogicAlimentVaccumore::Describe(engine::Schema<JX_LogicAlimentVaccumore>& schema) {
    schema.Extends<Morsel>().Required("alimentoName", &JX_LogicAlimentVaccumore::alimentoName);
}

void Morsel::OnCreate() {
    picture = GetComponent<engine::Renderer>();
    physics = GetComponent<JX_PhysicsMovable>();
    hudElement = GetComponentInChildren<JX_HudElement>();
    // The HUD manager is given handles by name, so the instance id keeps copies of one food apart.
    hudElement->Owner().SetName(fmt::format("{}-{}", hudElement->Name(), Owner().InstanceId()));
}

void Morsel::Reset() {
    doCrash = false;
    JX_Logic::Reset();
}

LogicState Morsel::UpdateState() {
    switch (currentState) {
        case LogicState::Activated: return doCrash ? LogicState::Crash : currentState;
        case LogicState::Crash: return LogicState::Die;
        default: return currentState;
    }
}

void Morsel::ChangeState(LogicState state) {
    if (state == LogicState::Die) {
        picture->SetEnabled(false);
        physics->Disable();
        JX_HudManager::Instance->RemoveHudElement(hudElement->Name());
    } else if (state == LogicState::Activated) {
        doCrash = false;
        picture->SetEnabled(true);
        physics->Enable();
        JX_HudManager::Instance->AddHudElement(hudElement->Name());
    }
    JX_Logic::ChangeState(state);
}

void Morsel::Launch(Vec3 position) {
    physics->SetPositionWithoutDetectingCollisions(position);
    ChangeState(LogicState::Activated);
    // Comes after ChangeState, which has enabled the body again.
    physics->SetVelocity({});
    // A game that ended with it in the player's hand must not leave it weightless or unseen by mouths.
    physics->SetGravityTemporarilyDisactivated(false);
    physics->SetIgnoreObjectsCollisions(false);
    physics->canActivateTriggers = true;
}

bool Morsel::IsDrawn() const {
    return picture->IsEnabled();
}

void Morsel::ComerAlimento() {
    // A morsel already eaten or not in play ignores the message.
    if (currentState == LogicState::Crash || !IsDrawn()) return;
    // Disabled at once, before the state changes, because the mouths skip disabled bodies and so
    // won't count this one twice.
    physics->Disable();
    doCrash = true;
}
