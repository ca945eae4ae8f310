/*
 * Keeps the clocks and triggers of sleep, while the sleep state itself is passed in by the caller.
 * GrowDrowsy counts the idle frames; after that each breath needs StartBreath once, to zero its
 * clock, and then Breathe every frame until it answers with the other breath. A child trigger that
 * is absent counts as quiet.
 */
#include "enemies/sleep/slumber.h"

#include "enemies/child_component.h"
#include "framework/logic/logic_trigger.h"

using enum LogicState;

void Slumber::Describe(engine::Schema<Slumber>& schema) {
    schema.Field("fallAsleepTime", &Slumber::fallAsleepTime)
        .Field("timeBetweenInhale", &Slumber::timeBetweenInhale)
        .Field("timeBetweenExhale", &Slumber::timeBetweenExhale);
}

void Slumber::Initialize(const engine::Object& creature) {
    awakeTrigger = ComponentOfChild<JX_LogicTrigger>(creature, "AwakeTrigger");
    sleepTrigger = ComponentOfChild<JX_LogicTrigger>(creature, "SleepTrigger");
}

bool Slumber::IsDisturbed() const {
    return awakeTrigger && awakeTrigger->IsActivated();
}

bool Slumber::HasCompany() const {
    return sleepTrigger && sleepTrigger->IsActivated();
}

bool Slumber::GrowDrowsy() {
    if (HasCompany()) {
        StayAwake();
        return false;
    }
    currentFallAsleepTime += engine::DeltaTime();
    return currentFallAsleepTime >= fallAsleepTime;
}

std::string_view Slumber::StartBreath(LogicState breath) {
    currentTimeBetweenInhaleAndExhale = 0;
    return breath == SleepInhale ? "Custodiss_inhale" : "Custodiss_exhale";
}

// Both the clip and the pause must be over: with the default 1.2 seconds, an inhale whose clip
// ends at 0.8 still holds until 1.2.
LogicState Slumber::Breathe(LogicState breath, bool isClipDone) {
    const bool isInhaling = breath == SleepInhale;
    currentTimeBetweenInhaleAndExhale += engine::DeltaTime();
    if (!isClipDone || currentTimeBetweenInhaleAndExhale < (isInhaling ? timeBetweenInhale : timeBetweenExhale)) {
        return breath;
    }
    return isInhaling ? SleepExhale : SleepInhale;
}
