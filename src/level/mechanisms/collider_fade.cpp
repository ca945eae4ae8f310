/*
 * Switches a body on or off once, a set time after its trigger fires. Reset puts the body in the
 * opposite of its final condition and refills the countdown, which runs only in Activated.
 */
#include "level/mechanisms/collider_fade.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/logic/logic_trigger.h"
#include "terrain/physics/physics.h"

using enum LogicState;

void JX_ColliderFade::Describe(engine::Schema<JX_ColliderFade>& schema) {
    schema.Extends<JX_LogicActivableByTriggers>()
        .Required("logicTrigger", &JX_ColliderFade::logicTrigger)
        .Field("timeToFade", &JX_ColliderFade::timeToFade)
        .Field("colliderAdd", &JX_ColliderFade::colliderAdd);
}

void JX_ColliderFade::Initialize() {
    physicsComponent = GetComponent<JX_Physics>();
    sprite = GetComponent<JX_GraphicsSprite>();
    JX_LogicActivableByTriggers::Initialize();
}

void JX_ColliderFade::Reset() {
    currentTimeToFade = timeToFade;
    SetSolid(!colliderAdd);
    JX_LogicActivableByTriggers::Reset();
}

void JX_ColliderFade::OnActivated() {
    // Only a body about to vanish gives this warning; one about to appear has no sprite change
    // until it does.
    if (sprite && !colliderAdd) sprite->SetAnimation("Tremble");
}

LogicState JX_ColliderFade::UpdateState() {
    // The trigger is read only before activation, so its later release does not stop the
    // countdown.
    if (currentState == Disactivated) return logicTrigger->IsActivated() ? Activated : Disactivated;
    // Tested before the subtraction: with 1 second to go and steps of 0.5, the third step makes
    // the switch. Comparing with IsEnabled keeps the clip from being set again at each later step.
    if (currentTimeToFade <= 0 && physicsComponent->IsEnabled() != colliderAdd) SetSolid(colliderAdd);
    currentTimeToFade -= engine::DeltaTime();
    return Activated;
}

void JX_ColliderFade::SetSolid(bool solid) {
    if (solid) {
        physicsComponent->Enable();
    } else {
        physicsComponent->Disable();
    }
    if (sprite) sprite->SetAnimation(solid ? "Gather" : "Crumble");
}
