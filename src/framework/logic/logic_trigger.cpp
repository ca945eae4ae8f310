/*
 * Keeps the list of bodies that hold a trigger active and derives the state from it. Enter and
 * stay messages add a body through Admit, an exit message removes it, and UpdateState asks
 * IsActivated whether a live entry is left. Initialize and Reset both empty the list, so no body
 * carries over.
 */
#include "framework/logic/logic_trigger.h"

#include <algorithm>

#include "framework/messages.h"
#include "terrain/physics/physics.h"

using enum LogicState;

void JX_LogicTrigger::Describe(engine::Schema<JX_LogicTrigger>& schema) {
    schema.Extends<JX_Logic>()
        .On(msg::PhysicsTriggerEnter, &JX_LogicTrigger::PhysicsTriggerEnter)
        .On(msg::PhysicsTriggerStay, &JX_LogicTrigger::PhysicsTriggerStay)
        .On(msg::PhysicsTriggerExit, &JX_LogicTrigger::PhysicsTriggerExit);
}

void JX_LogicTrigger::Initialize() {
    JX_Logic::Initialize();
    objectsThatActivatedTrigger.clear();
}

void JX_LogicTrigger::Reset() {
    JX_Logic::Reset();
    objectsThatActivatedTrigger.clear();
}

LogicState JX_LogicTrigger::UpdateState() {
    if (currentState == Disactivated) {
        if (IsActivated()) return Activated;
        OnUpdateDisactivated();
    } else if (currentState == Activated) {
        if (!IsActivated()) return Disactivated;
        OnUpdateActivated();
    }
    return currentState;
}

void JX_LogicTrigger::ChangeState(LogicState state) {
    if (state == Disactivated) OnDisactivated();
    if (state == Activated) OnActivated();
    JX_Logic::ChangeState(state);
}

bool JX_LogicTrigger::IsActivated() const {
    // A body that is destroyed inside the trigger never reports leaving it.
    return std::ranges::any_of(objectsThatActivatedTrigger, [](auto body) { return static_cast<bool>(body); });
}

bool JX_LogicTrigger::CanActivateTrigger(Ref<JX_Physics> body) const {
    return body->canActivateTriggers;
}

void JX_LogicTrigger::PhysicsTriggerExit(Ref<JX_Physics> body) {
    // Erasing a body that was never admitted changes nothing.
    std::erase(objectsThatActivatedTrigger, body);
}

void JX_LogicTrigger::Admit(Ref<JX_Physics> body) {
    auto& bodies = objectsThatActivatedTrigger;
    // The search keeps repeated stay messages from listing a body twice. A body refused on
    // entering is asked again at each stay, but one already listed is not, and remains until it
    // exits or the list is cleared.
    if (std::ranges::find(bodies, body) == bodies.end() && CanActivateTrigger(body)) bodies.push_back(body);
}
