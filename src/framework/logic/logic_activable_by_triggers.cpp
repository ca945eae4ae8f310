/*
 * Turns the combined condition of a list of triggers into a two-state logic, where an update first
 * acts on the answer stored in `open` and polls the triggers again only if no change is due, so a
 * change in them moves the state one update later.
 */
#include "framework/logic/logic_activable_by_triggers.h"

#include <algorithm>

#include "framework/logic/logic_trigger.h"

using enum LogicState;

void JX_LogicActivableByTriggers::Describe(engine::Schema<JX_LogicActivableByTriggers>& schema) {
    schema.Extends<JX_Logic>().Field("triggers", &JX_LogicActivableByTriggers::triggers);
}

void JX_LogicActivableByTriggers::Reset() {
    open = false;
    initialState = Disactivated;
    JX_Logic::Reset();
}

LogicState JX_LogicActivableByTriggers::UpdateState() {
    if (currentState == Disactivated) {
        if (open) return Activated;
        OnUpdateDisactivated();
        CheckOpeners();
    } else if (currentState == Activated) {
        if (!open) return Disactivated;
        OnUpdateActivated();
        CheckOpeners();
    }
    return currentState;
}

void JX_LogicActivableByTriggers::ChangeState(LogicState state) {
    switch (state) {
        case Disactivated: OnDisactivated(); break;
        case Activated: OnActivated(); break;
        default: ReportUnknownState(state);
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicActivableByTriggers::CheckOpeners() {
    // An empty list gives true, so a logic without triggers opens; a null entry counts as not
    // activated and keeps it closed.
    open = std::ranges::all_of(triggers, [](auto trigger) { return trigger && trigger->IsActivated(); });
}
