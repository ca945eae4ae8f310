/*
 * Turns the overlaps reported during a frame into enter, stay and exit messages. NotifyOverlaping
 * records each accepted body in stillInsideTrigger and announces an arrival at once. OnLateUpdate
 * then sends an exit for the listed bodies that were not seen again, and empties the record for
 * the next frame. Overlaps must therefore be reported before the late update, or a body that is
 * still inside counts as gone.
 */
#include "terrain/physics/physics_trigger.h"

#include "framework/messages.h"

namespace {

bool Contains(const std::vector<Ref<JX_Physics>>& bodies, Ref<JX_Physics> body) {
    return std::ranges::find(bodies, body) != bodies.end();
}

}  // namespace

void JX_PhysicsTrigger::Describe(engine::Schema<JX_PhysicsTrigger>& schema) {
    schema.Extends<JX_PhysicsSolidMovable>()
        .Field("coverCompletelyToTrigger", &JX_PhysicsTrigger::coverCompletelyToTrigger)
        .On(msg::Pause, &JX_PhysicsTrigger::Pause)
        .On(msg::Unpause, &JX_PhysicsTrigger::Unpause);
}

void JX_PhysicsTrigger::Initialize() {
    canActivateTriggers = false;
    ForgetAll();
    JX_PhysicsSolidMovable::Initialize();
}

void JX_PhysicsTrigger::Reset() {
    JX_PhysicsSolidMovable::Reset();
    ForgetAll();
}

void JX_PhysicsTrigger::Disable() {
    JX_PhysicsSolidMovable::Disable();
    // The lists are emptied before the first message, so a handler that asks IsInsideTrigger gets
    // false and cannot disturb this loop.
    const auto leaving = insideTriggerObjects;
    ForgetAll();
    for (const Ref<JX_Physics> body : leaving) Announce(msg::PhysicsTriggerExit, body);
}

bool JX_PhysicsTrigger::IsInsideTrigger(Ref<JX_Physics> body) const {
    return Contains(insideTriggerObjects, body);
}

void JX_PhysicsTrigger::NotifyOverlaping(Ref<JX_Physics> body) {
    // With complete cover asked for, a body that begins to stick out is no longer recorded, and so
    // gets its exit at the next late update.
    if (coverCompletelyToTrigger && !quad.CompleteOverlaps(body->quad, GetPosition(), body->GetPosition())) return;
    if (!Contains(stillInsideTrigger, body)) stillInsideTrigger.push_back(body);
    if (!IsInsideTrigger(body)) {
        insideTriggerObjects.push_back(body);
        Announce(msg::PhysicsTriggerEnter, body);
    }
    Announce(msg::PhysicsTriggerStay, body);
}

void JX_PhysicsTrigger::OnLateUpdate() {
    // Both lists are kept through a pause, so no exit is announced during it.
    if (isPaused) return;
    std::erase_if(insideTriggerObjects, [](Ref<JX_Physics> body) { return !body; });

    // An exit's handler may change the list, so each search starts afresh.
    const auto hasLeft = [this](Ref<JX_Physics> body) { return !Contains(stillInsideTrigger, body); };
    for (;;) {
        const auto leaving = std::ranges::find_if(insideTriggerObjects, hasLeft);
        if (leaving == insideTriggerObjects.end()) break;
        // Copied out first because the erase invalidates the iterator, and erased before the
        // message so that handlers see the body as gone.
        const Ref<JX_Physics> body = *leaving;
        insideTriggerObjects.erase(leaving);
        Announce(msg::PhysicsTriggerExit, body);
    }
    stillInsideTrigger.clear();
}

void JX_PhysicsTrigger::Announce(engine::Message<Ref<JX_Physics>> message, Ref<JX_Physics> body) {
    if (body) body->Owner().Send(message, this);
    // Either of the two may not have survived the first message.
    if (body && !IsDestroyed()) Listener().Send(message, body);
}

void JX_PhysicsTrigger::ForgetAll() {
    insideTriggerObjects.clear();
    stillInsideTrigger.clear();
}
