/*
 * Watches an area for coconuts and sends KillIt to the listed objects, on entry or after enough
 * bounces inside. Enter records a nut with its bounce count, Stay compares the present count with
 * that record, and Exit drops it, so bounces from two visits do not add up.
 */
#include "level/scripts/level3_4_checker.h"

#include <algorithm>

#include "framework/messages.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_movable.h"

namespace {

bool IsCoconut(const JX_Physics& body) {
    // The name alone marks a coconut, and the match is case-sensitive.
    return body.Name().find("Coconut") != std::string::npos;
}

}  // namespace

void JX_Level3_4_Checker::Describe(engine::Schema<JX_Level3_4_Checker>& schema) {
    schema.Extends<JX_LogicTrigger>()
        .Field("CheckToKill", &JX_Level3_4_Checker::CheckToKill)
        .Field("bouncesToKill", &JX_Level3_4_Checker::bouncesToKill);
}

void JX_Level3_4_Checker::Reset() {
    coconutsInside.clear();
    JX_LogicTrigger::Reset();
}

void JX_Level3_4_Checker::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (IsCoconut(*body)) {
        const auto movable = body.As<JX_PhysicsMovable>();
        // A coconut that is not movable has no bounces to count, so it kills at once.
        if (bouncesToKill <= 0 || !movable) {
            KillListed();
        } else {
            // A nut that broke inside may come back, shot again, without having been seen to leave.
            std::erase_if(coconutsInside, [&](const auto& each) { return each.first == body; });
            coconutsInside.emplace_back(movable, movable->GetNumBounces());
        }
    }
    JX_LogicTrigger::PhysicsTriggerEnter(body);
}

void JX_Level3_4_Checker::PhysicsTriggerStay(Ref<JX_Physics> body) {
    const auto inside = std::ranges::find_if(coconutsInside, [&](const auto& each) { return each.first == body; });
    // With bouncesToKill at 2, a nut that came in with 3 bounces kills at 5.
    if (inside != coconutsInside.end() && inside->first->GetNumBounces() - inside->second >= bouncesToKill) {
        // Dropping the record makes one visit kill once, not again at each later Stay.
        coconutsInside.erase(inside);
        KillListed();
    }
    JX_LogicTrigger::PhysicsTriggerStay(body);
}

void JX_Level3_4_Checker::PhysicsTriggerExit(Ref<JX_Physics> body) {
    std::erase_if(coconutsInside, [&](const auto& each) { return each.first == body; });
    JX_LogicTrigger::PhysicsTriggerExit(body);
}

void JX_Level3_4_Checker::KillListed() const {
    for (const auto victim : CheckToKill) {
        if (victim) victim->SendUpwards(msg::KillIt, Dying::Normal);
    }
}
