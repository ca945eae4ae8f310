#pragma once

#include <vector>

#include "framework/logic/logic_zezo_trigger.h"

class JX_TutorialParticles;

/// Shows where to paint once the player has spent long enough, and died often enough, since coming to a puzzle.
class JX_PaintHintTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_PaintHintTrigger>& schema);

    void Reset() override;
    void OnActivated() override { hasBeenActivatedSinceLevelStarted = hasBeenActivatedSinceLastReset = true; }
    void OnUpdateActivated() override { UpdateHint(); }
    void OnUpdateDisactivated() override { UpdateHint(); }

    void SetDisabled(bool disabled);

private:
    bool IsCounting() const;
    void UpdateHint();

    float timeUntilItAppearsInSeconds = 0;
    int deadsUntilItAppears = 0;
    /// After each death too.
    bool doNotActivateUntilEnterTrigger = false;
    bool resetTimeWhenDie = true;

    Ref<JX_TutorialParticles> tutorialParticles;
    float timeSinceActivated = 0;
    int deadsSinceActivated = 0;
    bool isDisabled = false;
    bool hasBeenActivatedSinceLevelStarted = false;
    bool hasBeenActivatedSinceLastReset = false;
};

/// Switches hints off once the Zezo is past their puzzle.
class JX_PaintHintDisableTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_PaintHintDisableTrigger>& schema);

    void Reset() override;
    void OnActivated() override { SetHintsDisabled(true); }

private:
    void SetHintsDisabled(bool disabled);

    std::vector<Ref<JX_PaintHintTrigger>> paintHintsToDisable;
    bool resetDisablingWhenDie = false;
};
