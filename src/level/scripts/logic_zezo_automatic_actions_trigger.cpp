/*
 * Applies a set of switches to the Zezo, the camera, the time scale and some listed objects when
 * the Zezo walks in. A change of the camera to CameraVoid also starts a chase with its own song.
 * StartChase notes the former song and the current checkpoint, and Reset uses both to decide
 * whether that song comes back. hasBeenActivated blocks a repeat and tells Reset that there is
 * something to undo.
 */
#include "level/scripts/logic_zezo_automatic_actions_trigger.h"

#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/zezo/logic_zezo.h"
#include "services/audio/audio_manager.h"

void JX_LogicZezoAutomaticActionsTrigger::Describe(engine::Schema<JX_LogicZezoAutomaticActionsTrigger>& schema) {
    using Self = JX_LogicZezoAutomaticActionsTrigger;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("activateOnlyOnce", &Self::activateOnlyOnce)
        .Field("onlyReactivateIfResetIsStartingCheckpoint", &Self::onlyReactivateIfResetIsStartingCheckpoint)
        .Field("nextLandIsCrash", &Self::nextLandIsCrash)
        .Field("doLookAnimation", &Self::doLookAnimation)
        .Field("ignoreTerrainCollisions", &Self::ignoreTerrainCollisions)
        .Field("ignoreObjectCollisions", &Self::ignoreObjectCollisions)
        .Field("activateAutoMove", &Self::activateAutoMove)
        .Field("autoMoveDirection", &Self::autoMoveDirection)
        .Field("disactivateAutoMove", &Self::disactivateAutoMove)
        .Field("changeCameraMode", &Self::changeCameraMode)
        .Field("cameraMode", &Self::cameraMode)
        .Field("setChaseSpeedEqualToZezoMaxWalkSpeed", &Self::setChaseSpeedEqualToZezoMaxWalkSpeed)
        .Field("changeTimeScale", &Self::changeTimeScale)
        .Field("timeScale", &Self::timeScale)
        .Field("manageGOsDeactivations", &Self::manageGOsDeactivations)
        .Field("gosToDeactivate", &Self::gosToDeactivate)
        .On(msg::LateReset, &Self::LateReset);
}

void JX_LogicZezoAutomaticActionsTrigger::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    // Serves a Reset after an activation that started no chase; StartChase overwrites it with the
    // song playing at that moment.
    songBeforeTrigger = JX_AudioManager::Instance->GetSongName();
    checkPointWhenActivated = nullptr;
}

void JX_LogicZezoAutomaticActionsTrigger::Reset() {
    // Done before the test below, so a changed time scale ends even when the trigger stays spent.
    engine::SetTimeScale(1);
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // With the option on, a reset at a later checkpoint does not re-arm the trigger, and its
    // listed objects stay as they are.
    if (!onlyReactivateIfResetIsStartingCheckpoint || world.IsCurrentCheckPointStartingCheckPoint()) {
        // A null checkpoint, as before any chase, counts as none touched since. If the chase began
        // at checkpoint A and A is still current, the old song returns; if the Zezo has reached B,
        // the music is left alone.
        const bool hasTouchedCheckPointAfterChangedSong =
            checkPointWhenActivated && checkPointWhenActivated != world.GetCurrentCheckPoint();
        if (hasBeenActivated && !hasTouchedCheckPointAfterChangedSong) {
            JX_AudioManager::Instance->PlaySong(songBeforeTrigger);
        }
        SetObjectsActive(true);
        hasBeenActivated = false;
    }
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicZezoAutomaticActionsTrigger::LateReset() {
    // Only a trigger that leads into CameraVoid can start the chase song, so the others preload
    // nothing.
    if (!changeCameraMode || cameraMode != CameraMode::CameraVoid) return;
    for (const char* song : {"Void", "VoidHD"}) JX_AudioManager::Instance->PreloadSong(song);
}

void JX_LogicZezoAutomaticActionsTrigger::OnActivated() {
    if (hasBeenActivated && activateOnlyOnce) return;
    DirectZezo();
    DirectCamera();
    if (changeTimeScale) engine::SetTimeScale(timeScale);
    SetObjectsActive(false);
    hasBeenActivated = true;
}

void JX_LogicZezoAutomaticActionsTrigger::DirectZezo() const {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    JX_LogicZezo& zezo = *world.GetZezo();
    if (nextLandIsCrash) {
        // The Zezo is turned the way this checkpoint starts it; without a checkpoint it keeps its
        // direction.
        if (const auto checkPoint = world.GetCurrentCheckPoint()) {
            zezo.ForceDirection(checkPoint->startLookingRightAfterReset ? MoveDirection::Right : MoveDirection::Left);
        }
        zezo.NextLandIsCrash();
    }
    if (doLookAnimation) zezo.DoLookAnimation();
    // Both settings are written on each activation, so a trigger with them off ends what an
    // earlier one switched on. God mode keeps object collisions ignored either way.
    zezo.SetIgnoreObjectCollisions(ignoreObjectCollisions || world.IsGodModeActivated());
    zezo.SetIgnoreTerrainCollisions(ignoreTerrainCollisions);
    if (activateAutoMove) zezo.SetAutoMove(true, autoMoveDirection);
    // Comes after the line that switches auto-move on, so with both options set the Zezo ends up
    // without it.
    if (disactivateAutoMove) zezo.SetAutoMove(false, MoveDirection::Stop);
}

void JX_LogicZezoAutomaticActionsTrigger::DirectCamera() {
    JX_GameCamera& camera = *JX_GameCamera::Instance;
    // A trigger met when the camera is already in the wanted mode does not restart the chase or
    // its song.
    if (changeCameraMode && camera.GetCameraMode() != cameraMode) {
        camera.ChangeCameraMode(cameraMode, true);
        if (cameraMode == CameraMode::CameraVoid) StartChase();
    }
    // The mode is read again after the change, so this reaches a chase just begun as well as one
    // already running.
    if (camera.GetCameraMode() == CameraMode::CameraVoid) {
        camera.SetChaseSpeedEqualToZezoMaxWalkSpeed(setChaseSpeedEqualToZezoMaxWalkSpeed);
    }
}

void JX_LogicZezoAutomaticActionsTrigger::StartChase() {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // With no room at the Zezo's position the void sprite is not moved, but the song still starts.
    if (const auto room = JX_ScreenManager::Instance->CalculateScreenByPosition(world.GetZezoPosition(), true)) {
        JX_GameCamera::Instance->ResetVoidSpriteToPositionX(room->CalculateCamPos().x);
    }
    // Must come before PlaySong, or the song to return to would be the chase's own.
    songBeforeTrigger = JX_AudioManager::Instance->GetSongName();
    JX_AudioManager::Instance->PlaySong("Void");
    checkPointWhenActivated = world.GetCurrentCheckPoint();
}

void JX_LogicZezoAutomaticActionsTrigger::SetObjectsActive(bool active) const {
    if (!manageGOsDeactivations) return;
    for (const auto object : gosToDeactivate) {
        if (object) object->SetActive(active);
    }
}
