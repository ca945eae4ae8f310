/*
 * Passes the trigger's activation and release on to one receiver as messages, and kills the bodies
 * that stay inside while eating is switched on.
 */
#include "level/triggers/logic_trigger_act_func.h"

#include "level/victims.h"
#include "terrain/physics/physics.h"

void JX_LogicTriggerActFunc::Describe(engine::Schema<JX_LogicTriggerActFunc>& schema) {
    schema.Extends<JX_LogicTrigger>()
        .Field("reciever", &JX_LogicTriggerActFunc::reciever)
        .Field("funcToActivate", &JX_LogicTriggerActFunc::funcToActivate)
        .Field("funcToDisactivate", &JX_LogicTriggerActFunc::funcToDisactivate)
        .Field("canEat", &JX_LogicTriggerActFunc::canEat)
        .On(engine::Message<>("EatAll"), &JX_LogicTriggerActFunc::EatAll)
        .On(engine::Message<>("UnEatAll"), &JX_LogicTriggerActFunc::UnEatAll);
}

void JX_LogicTriggerActFunc::PhysicsTriggerStay(Ref<JX_Physics> body) {
    if (canEat) {
        engine::LogInfo("KILLING ANYTHING INSIDE");
        Kill(body, Dying::Sucked);
    }
    // Tested after the kill, so that the base handler is not handed an empty reference.
    if (body) JX_LogicTrigger::PhysicsTriggerStay(body);
}

void JX_LogicTriggerActFunc::Tell(engine::Message<> message) const {
    // Without a receiver the message is dropped.
    if (reciever) reciever->Send(message);
}
