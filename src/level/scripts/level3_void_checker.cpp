/*
 * Moves a body whose name contains Crawlaggar to the child node, or leaves it alone when there is
 * no such node.
 */
#include "level/scripts/level3_void_checker.h"

#include "level/node.h"
#include "terrain/physics/physics.h"

void JX_Level3_Void_Checker::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    const auto returnPoint = GetComponentInChildren<JX_Node>();
    if (returnPoint && body->Name().find("Crawlaggar") != std::string::npos) {
        body->SetPositionWithoutDetectingCollisions(returnPoint->Owner().Position());
        // Otherwise it would leave the node with the speed it came in with.
        body->SetVelocity({});
    }
    JX_LogicTrigger::PhysicsTriggerEnter(body);
}
