#pragma once

#include <string_view>

#include "engine/engine.h"
#include "framework/logic/logic_state.h"

class JX_LogicTrigger;

/// How a creature dozes off and breathes in its sleep. It listens through two of its children: "AwakeTrigger" wakes
/// it, and "SleepTrigger" keeps it from dropping off.
class Slumber {
public:
    static void Describe(engine::Schema<Slumber>& schema);

    void Initialize(const engine::Object& creature);

    bool IsDisturbed() const;
    bool HasCompany() const;

    void StayAwake() { currentFallAsleepTime = 0; }
    /// Counts a frame of idling. True once the creature has been left alone for long enough.
    bool GrowDrowsy();

    /// Begins the breath `SleepInhale` or `SleepExhale`, and names its sound.
    std::string_view StartBreath(LogicState breath);
    /// Counts a frame of that breath, and answers the other once this one is over.
    LogicState Breathe(LogicState breath, bool isClipDone);

private:
    // Seconds.
    float fallAsleepTime = 5;
    float timeBetweenInhale = 1.2f;
    float timeBetweenExhale = 1.5f;
    float currentFallAsleepTime = 0;
    float currentTimeBetweenInhaleAndExhale = 0;

    Ref<JX_LogicTrigger> awakeTrigger;
    Ref<JX_LogicTrigger> sleepTrigger;
};
