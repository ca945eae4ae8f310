#pragma once

#include <string_view>

#include "engine/engine.h"
#include "framework/logic/dying.h"
#include "framework/logic/logic_state.h"
#include "terrain/terrain_color.h"

/// A game object's state machine, stepped once a frame by the world manager. `UpdateState` does the current state's
/// work and names the next; `ChangeState` runs that state's entry actions at the start of the following step.
class JX_Logic : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Logic>& schema);

    /// May run more than once.
    virtual void Initialize();
    /// Records what a return to the checkpoint must restore.
    virtual void SaveState() {}
    virtual void Reset();
    virtual void Pause() { canUpdate = false; }
    virtual void Unpause() { canUpdate = true; }
    virtual void KillIt(Dying wayToDie) { mWayToDie = wayToDie; }

    virtual void UpdateLogic();
    virtual LogicState UpdateState() { return LogicState::Idle; }
    /// Switches at once. An override runs its entry actions and calls this last.
    virtual void ChangeState(LogicState state) { EnterStateQuietly(state); }
    /// Switches at once with no class's entry actions, for a subclass that brings all of its own.
    void EnterStateQuietly(LogicState state) { newState = currentState = state; }
    void SetInitialState();

    virtual bool CanUpdate() const { return canUpdate; }
    /// Called once when the object resumes, and once when it stops.
    virtual void StartUpdating() {}
    virtual void StopUpdating() {}

    /// The object whose sounds this one plays.
    virtual Ref<engine::Object> GetFxGameObject() const { return Owner(); }
    virtual Vec3 GetPositionToCheckPhysicsRadium() const { return Owner().Position(); }
    virtual float GetGraphicsDisplacement() const { return 0; }
    /// Tells an object that erases paint of each quad it took.
    virtual void AddRemovingQuad(Vec2 /*position*/, TerrainColor /*color*/) {}

    /// Orders by object name, ignoring case: negative when this one steps first.
    int CompareTo(const JX_Logic& other) const;
    bool IsInitialized() const { return isInitialized; }
    LogicState GetCurrentState() const { return currentState; }
    Dying GetWayToDie() const { return mWayToDie; }

    LogicState initialState = LogicState::Idle;
    /// Skips the object while it is farther from the Zezo than the physics radius plus `radiumOffset`.
    bool updateOnlyIfInsidePhysicsRadium = false;
    float radiumOffset = 0;

protected:
    bool PlayFx(std::string_view name, bool ignorePosition = false, bool fadeIn = false) const;
    void StopFx(std::string_view name, bool fadeOut = false) const;
    /// Logs that the object has no rule for a state.
    void ReportUnknownState(LogicState state) const;

    LogicState currentState = LogicState::Idle;
    LogicState newState = LogicState::Idle;
    Dying mWayToDie = Dying::Normal;
    bool canUpdate = false;

private:
    bool couldUpdateLastFrame = true;
    bool isInitialized = false;
};
