/*
 * Kills in two ways: bodies inside the child trigger die through the stay message, and the Zezo is
 * also checked by position every update. The second check needs no contact, so it still catches a
 * Zezo that has passed the trigger's left edge without being reported inside.
 */
#include "enemies/void/logic_void_kill_trigger.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/victims.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_trigger.h"

void JX_LogicVoidKillTrigger::Describe(engine::Schema<JX_LogicVoidKillTrigger>& schema) {
    schema.Extends<JX_Logic>().On(msg::PhysicsTriggerStay, &JX_LogicVoidKillTrigger::PhysicsTriggerStay);
}

void JX_LogicVoidKillTrigger::Initialize() {
    JX_Logic::Initialize();
    physicsTrigger = GetComponentInChildren<JX_PhysicsTrigger>();
    physicsTrigger->Enable();
}

void JX_LogicVoidKillTrigger::UpdateLogic() {
    JX_Logic::UpdateLogic();
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (world.GetZezo() && world.GetZezoPosition().x < physicsTrigger->GetCenterLeftPosition().x) {
        world.GetZezo()->Owner().SendUpwards(msg::KillIt, Dying::Void);
    }
}

void JX_LogicVoidKillTrigger::PhysicsTriggerStay(Ref<JX_Physics> body) {
    Kill(body, Dying::Void);
}
