#include "level/scripts/level3_4_checker.h"

#include "framework/messages.h"
#include "terrain/physics/physics.h"

void JX_Level3_4_Checker::Describe(engine::Schema<JX_Level3_4_Checker>& schema) {
    schema.Extends<JX_LogicTrigger>().Field("CheckToKill", &JX_Level3_4_Checker::CheckToKill);
}

void JX_Level3_4_Checker::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (body->Name().find("Coconut") != std::string::npos) {
        for (const auto victim : CheckToKill) {
            if (victim) victim->SendUpwards(msg::KillIt, Dying::Normal);
        }
    }
    JX_LogicTrigger::PhysicsTriggerEnter(body);
}
