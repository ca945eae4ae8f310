/*
 * Counts down a shared cycle and pulses two groups, whose members give up part of their own timing
 * through isManaged. A group that is not ready misses the beat and waits a whole cycle for
 * another.
 */
#include "level/mechanisms/logic_timer_manager.h"

#include "level/mechanisms/piston.h"
#include "level/mechanisms/spikes.h"

void JX_LogicTimerManager::Describe(engine::Schema<JX_LogicTimerManager>& schema) {
    schema.Extends<JX_Logic>()
        .Field("spikes", &JX_LogicTimerManager::spikes)
        .Field("piston", &JX_LogicTimerManager::piston)
        .Field("cycleTime", &JX_LogicTimerManager::cycleTime);
}

void JX_LogicTimerManager::Initialize() {
    std::erase_if(spikes, [](auto row) { return !row; });
    std::erase_if(piston, [](auto head) { return !head; });
    // From here on a piston leaves the top by pulse alone, and spikes stay out until told to
    // return.
    for (const auto row : spikes) row->isManaged = true;
    for (const auto head : piston) head->isManaged = true;
    JX_Logic::Initialize();
}

void JX_LogicTimerManager::Reset() {
    JX_Logic::Reset();
    currentTime = cycleTime;
}

void JX_LogicTimerManager::OnLateUpdate() {
    if (!CanUpdate()) return;
    currentTime -= engine::DeltaTime();
    if (currentTime > 0) return;
    // Time overrun is dropped, not carried over: a beat that comes 0.01 seconds late delays those
    // after it by as much.
    currentTime = cycleTime;
    MakeAPulse();
}

void JX_LogicTimerManager::MakeAPulse() {
    if (PreparedToSpikePulse()) {
        for (const auto row : spikes) {
            if (row) row->Pulse();
        }
    }
    if (PreparedToPistonPulse()) {
        for (const auto head : piston) {
            if (head) head->Pulse();
        }
    }
}

bool JX_LogicTimerManager::PreparedToSpikePulse() const {
    // Empty references and rows that do not move must not hold up the rest.
    return std::ranges::all_of(spikes, [](auto row) { return !row || !row->movingSpikes || row->IsFullyOut(); });
}

bool JX_LogicTimerManager::PreparedToPistonPulse() const {
    return std::ranges::all_of(piston, [](auto head) { return !head || head->IsAtTop(); });
}
