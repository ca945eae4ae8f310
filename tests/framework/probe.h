/*
 * Records what happens to a logic object, in order, so that a test can compare the whole sequence
 * at once. The messages wired up in Describe and the virtual overrides both append to one journal
 * that the probes share, so the lines of several probes interleave just as the calls came. Taking
 * the journal also empties it.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/logic/logic.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"

using Journal = std::vector<std::string>;

/// A logic object that writes down what happens to it, as "Name.Event".
class Probe : public JX_Logic {
public:
    static void Describe(engine::Schema<Probe>& schema) {
        schema.Extends<JX_Logic>()
            .On(msg::PreReset, &Probe::PreReset)
            .On(msg::LateReset, &Probe::LateReset)
            .On(msg::EndLevel, &Probe::EndLevel);
    }

    /// A new one, reset and enrolled with the world manager.
    static Ref<Probe> Create(std::string name, Ref<Object> parent = nullptr) {
        const auto object = engine::CreateObject(std::move(name));
        object->SetParent(parent);
        const auto probe = object->AddComponent<Probe>();
        // Calling the base version by name passes over the override below, so making a probe
        // leaves no Reset line in the journal.
        probe->JX_Logic::Reset();
        JX_GameWorldManager::Instance->AddLogicObject(probe, true);
        return probe;
    }

    static Journal TakeJournal() { return std::exchange(engine::WorldLocal<Journal>(), {}); }

    void PreReset() { Note("PreReset"); }
    void Reset() override {
        JX_Logic::Reset();
        Note("Reset");
    }
    void LateReset() { Note("LateReset"); }
    void EndLevel() { Note("EndLevel"); }
    void SaveState() override { Note("SaveState"); }
    void StartUpdating() override { Note("Start"); }
    void StopUpdating() override { Note("Stop"); }

    LogicState UpdateState() override {
        Note("Step");
        // The callback is taken out before it runs, so it fires in one step only and may itself
        // set another for the next.
        if (nextStep) std::exchange(nextStep, nullptr)();
        return wanted;
    }

    std::function<void()> nextStep;
    LogicState wanted = LogicState::Idle;

private:
    void Note(std::string_view event) { engine::WorldLocal<Journal>().push_back(fmt::format("{}.{}", Name(), event)); }
};
