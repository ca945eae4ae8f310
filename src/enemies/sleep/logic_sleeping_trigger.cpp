/*
 * Narrows the base trigger's test to footsteps: a body counts only while it is grounded, moving
 * and not standing on brown terrain.
 */
#include "enemies/sleep/logic_sleeping_trigger.h"

#include "terrain/physics/physics.h"

bool JX_LogicSleepingTrigger::CanActivateTrigger(Ref<JX_Physics> body) const {
    const JX_Collision& floor = body->collisionInfo.Floor.collisionWithTerrain;
    const bool isMuffled = floor.hasCollided && floor.collisionColor == TerrainColor::Brown;
    return body->IsGrounded() && body->isMoving && !isMuffled && JX_LogicZezoTrigger::CanActivateTrigger(body);
}
