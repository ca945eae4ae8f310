/*
 * Sends the death message up from the bodies that touch one side of a killer, or only from those
 * pinned there.
 */
#include "level/victims.h"

#include "framework/messages.h"
#include "terrain/physics/physics.h"

namespace {

/// A copy, since a victim that leaves the world takes its contact with it.
std::vector<JX_Collision> ContactsOf(const JX_Physics& body, Direction side) {
    return body.collisionInfo.GetCollisionDirection(side).collisionsWithObjects;
}

}  // namespace

void Kill(Ref<JX_Physics> victim, Dying wayToDie, engine::Receiver receiver) {
    if (victim) victim->Owner().SendUpwards(msg::KillIt, wayToDie, receiver);
}

void KillTouching(const JX_Physics& killer, Direction side, Dying wayToDie) {
    for (const JX_Collision& contact : ContactsOf(killer, side))
        Kill(contact.otherObject, wayToDie, engine::Receiver::Required);
}

void KillPinned(const JX_Physics& killer, Direction side, Dying wayToDie) {
    for (const JX_Collision& contact : ContactsOf(killer, side)) {
        const Ref<JX_Physics> victim = contact.otherObject;
        // The side is the killer's own: pushing right, it kills a victim only if something static
        // holds that victim on the right. Contacts whose body is gone are skipped.
        if (victim && victim->IsConnectedToStatic(side)) Kill(victim, wayToDie, engine::Receiver::Required);
    }
}
