/*
 * Steps a state machine while `CanUpdate` allows it, and tells subclasses when stepping stops and
 * resumes. Messages drive the rest of its life: a reset brings back the initial state and lifts a
 * pause. Sounds go through the world manager on behalf of the object that `GetFxGameObject` names.
 */
#include "framework/logic/logic.h"

#include <strings.h>

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"

void JX_Logic::Describe(engine::Schema<JX_Logic>& schema) {
    schema.Field("initialState", &JX_Logic::initialState)
        .Field("updateOnlyIfInsidePhysicsRadium", &JX_Logic::updateOnlyIfInsidePhysicsRadium)
        .Field("radiumOffset", &JX_Logic::radiumOffset)
        .On(msg::Initialize, &JX_Logic::Initialize)
        .On(msg::SaveState, &JX_Logic::SaveState)
        .On(msg::Reset, &JX_Logic::Reset)
        .On(msg::Pause, &JX_Logic::Pause)
        .On(msg::Unpause, &JX_Logic::Unpause)
        .On(msg::KillIt, &JX_Logic::KillIt);
}

void JX_Logic::Initialize() {
    isInitialized = true;
    mWayToDie = Dying::Normal;
}

void JX_Logic::Reset() {
    // Counts the object as already running, so the first step after a reset does not call
    // `StartUpdating`.
    couldUpdateLastFrame = true;
    SetInitialState();
    Unpause();
    // Holds even if an override of `Unpause` leaves the flag alone.
    canUpdate = true;
}

void JX_Logic::SetInitialState() {
    ChangeState(initialState);
    // An overridden `ChangeState` may have left another state here, which the next step would
    // enter.
    newState = initialState;
}

void JX_Logic::UpdateLogic() {
    if (CanUpdate()) {
        // A state that names itself is not entered again, so its entry actions do not repeat.
        if (newState != currentState) ChangeState(newState);
        newState = UpdateState();
        // The flag keeps the last frame's answer: yes, no, no, yes calls `StopUpdating` on the
        // second frame and `StartUpdating` on the fourth, after that step's work.
        if (!std::exchange(couldUpdateLastFrame, true)) StartUpdating();
    } else if (std::exchange(couldUpdateLastFrame, false)) {
        StopUpdating();
    }
}

int JX_Logic::CompareTo(const JX_Logic& other) const {
    return strcasecmp(Name().c_str(), other.Name().c_str());
}

bool JX_Logic::PlayFx(std::string_view name, bool ignorePosition, bool fadeIn) const {
    return JX_GameWorldManager::Instance->PlayFx(name, GetFxGameObject(), ignorePosition, fadeIn);
}

void JX_Logic::StopFx(std::string_view name, bool fadeOut) const {
    JX_GameWorldManager::Instance->StopFx(name, GetFxGameObject(), fadeOut);
}

void JX_Logic::ReportUnknownState(LogicState state) const {
    engine::LogError("ERROR {} State not recognized! {}", Name(), engine::NameOf(state));
}
