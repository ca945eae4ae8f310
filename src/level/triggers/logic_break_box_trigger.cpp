/*
 * Kills the body of a box that enters, provided the list is empty or names that box.
 */
#include "level/triggers/logic_break_box_trigger.h"

#include "level/mechanisms/logic_box.h"
#include "level/victims.h"
#include "terrain/physics/physics.h"

void JX_LogicBreakBoxTrigger::Describe(engine::Schema<JX_LogicBreakBoxTrigger>& schema) {
    schema.Extends<JX_LogicTrigger>().Field("boxesToBreak", &JX_LogicBreakBoxTrigger::boxesToBreak);
}

void JX_LogicBreakBoxTrigger::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    JX_LogicTrigger::PhysicsTriggerEnter(body);
    // The box logic is looked up on the parent of the body's owner, so a body without a parent is
    // left alone.
    const Ref<Object> parent = body->Owner().Parent();
    const Ref<JX_LogicBox> box = parent ? parent->GetComponent<JX_LogicBox>() : nullptr;
    if (box && (boxesToBreak.empty() || std::ranges::count(boxesToBreak, box) > 0)) Kill(body, Dying::Normal);
}
