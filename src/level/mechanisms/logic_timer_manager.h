#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_Piston;
class JX_Spikes;

/// Keeps a group of pistons and spikes in step. On each beat the pistons strike if all are up, and the spikes draw
/// back if all are out.
class JX_LogicTimerManager : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicTimerManager>& schema);

    void Initialize() override;
    void Reset() override;
    void OnLateUpdate() override;

private:
    void MakeAPulse();
    bool PreparedToSpikePulse() const;
    bool PreparedToPistonPulse() const;

    std::vector<Ref<JX_Spikes>> spikes;
    std::vector<Ref<JX_Piston>> piston;
    float cycleTime = 0;  // seconds

    float currentTime = 0;
};
