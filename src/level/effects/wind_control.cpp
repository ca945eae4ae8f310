/*
 * Counts the time the Zezo spends in the zone up to a limit and back down at the same rate, from
 * which FogAlpha gets its value.
 */
#include "level/effects/wind_control.h"

#include "level/effects/respawn_zone.h"

void JX_WindControl::Reset() {
    insideZone = HoldsRespawnPoint(*GetComponent<JX_Physics>());
    timeInside = insideZone ? kThickeningSeconds : 0;
    JX_LogicTrigger::Reset();
}

LogicState JX_WindControl::UpdateState() {
    // The time stays between 0 and 5 seconds, so 2 seconds inside give a FogAlpha of 0.4.
    timeInside = engine::MoveTowards(timeInside, insideZone ? kThickeningSeconds : 0, engine::DeltaTime());
    return currentState;
}

void JX_WindControl::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (JX_GameWorldManager::Instance->IsZezo(body)) insideZone = true;
    JX_LogicTrigger::PhysicsTriggerEnter(body);
}

void JX_WindControl::PhysicsTriggerExit(Ref<JX_Physics> body) {
    if (JX_GameWorldManager::Instance->IsZezo(body)) insideZone = false;
    JX_LogicTrigger::PhysicsTriggerExit(body);
}
