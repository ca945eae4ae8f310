/*
 * Counts time and deaths from the moment a trigger is entered and shows painting particles once
 * both reach their limits. UpdateHint runs with the Zezo inside or outside, so leaving does not
 * stop the count, and each Reset counts as a death. A second kind of trigger disables a list of
 * such hints.
 */
#include "level/tutorials/paint_hint_trigger.h"

#include "level/tutorials/tutorial_particles.h"

void JX_PaintHintTrigger::Describe(engine::Schema<JX_PaintHintTrigger>& schema) {
    using Self = JX_PaintHintTrigger;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("timeUntilItAppearsInSeconds", &Self::timeUntilItAppearsInSeconds)
        .Field("deadsUntilItAppears", &Self::deadsUntilItAppears)
        .Field("doNotActivateUntilEnterTrigger", &Self::doNotActivateUntilEnterTrigger)
        .Field("resetTimeWhenDie", &Self::resetTimeWhenDie)
        .Required("tutorialParticles", &Self::tutorialParticles);
}

void JX_PaintHintTrigger::Reset() {
    JX_LogicZezoTrigger::Reset();
    // Must come before the flag below is cleared, since IsCounting may read it; otherwise the
    // death would be missed.
    if (IsCounting()) ++deadsSinceActivated;
    hasBeenActivatedSinceLastReset = false;
    tutorialParticles->Hide();
    if (resetTimeWhenDie) timeSinceActivated = 0;
}

void JX_PaintHintTrigger::SetDisabled(bool disabled) {
    isDisabled = disabled;
    if (disabled) tutorialParticles->Hide();
}

bool JX_PaintHintTrigger::IsCounting() const {
    // The first flag needs a new entry after each Reset; the second, once set, stays set.
    return doNotActivateUntilEnterTrigger ? hasBeenActivatedSinceLastReset : hasBeenActivatedSinceLevelStarted;
}

void JX_PaintHintTrigger::UpdateHint() {
    if (isDisabled || !IsCounting()) return tutorialParticles->Hide();
    // Capped at the limit, which still satisfies the >= below: 9.99 s plus 0.02 s with a limit of
    // 10 gives 10, and the hint is due.
    timeSinceActivated = std::min(timeSinceActivated + engine::DeltaTime(), timeUntilItAppearsInSeconds);
    const bool isDue = deadsSinceActivated >= deadsUntilItAppears && timeSinceActivated >= timeUntilItAppearsInSeconds;
    isDue ? tutorialParticles->ShowUntilPainted() : tutorialParticles->Hide();
}

void JX_PaintHintDisableTrigger::Describe(engine::Schema<JX_PaintHintDisableTrigger>& schema) {
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("paintHintsToDisable", &JX_PaintHintDisableTrigger::paintHintsToDisable)
        .Field("resetDisablingWhenDie", &JX_PaintHintDisableTrigger::resetDisablingWhenDie);
}

void JX_PaintHintDisableTrigger::Reset() {
    JX_LogicZezoTrigger::Reset();
    if (resetDisablingWhenDie) SetHintsDisabled(false);
}

void JX_PaintHintDisableTrigger::SetHintsDisabled(bool disabled) {
    for (const auto hint : paintHintsToDisable) hint->SetDisabled(disabled);
}
