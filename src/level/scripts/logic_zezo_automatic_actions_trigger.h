/*
 * Pairs switches with the values they apply: cameraMode and timeScale, for example, do nothing
 * while their switch is off. The last three fields carry what must be remembered from an
 * activation to the next reset.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/camera/camera_mode.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "terrain/physics/move_direction.h"

class JX_LogicCheckPoint;

/// Stages a scripted moment when the Zezo walks in: a forced walk, a crash landing, slow motion, the start of a chase.
class JX_LogicZezoAutomaticActionsTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicZezoAutomaticActionsTrigger>& schema);

    void Initialize() override;
    void Reset() override;
    void OnActivated() override;

private:
    void LateReset();
    void DirectZezo() const;
    void DirectCamera();
    void StartChase();
    void SetObjectsActive(bool active) const;

    bool activateOnlyOnce = true;
    // When off, any reset re-arms the trigger.
    bool onlyReactivateIfResetIsStartingCheckpoint = true;

    // On by default, so a trigger meant for something else must switch it off.
    bool nextLandIsCrash = true;
    bool doLookAnimation = false;
    bool ignoreTerrainCollisions = false;
    bool ignoreObjectCollisions = false;
    bool activateAutoMove = false;
    MoveDirection autoMoveDirection = MoveDirection::Right;
    bool disactivateAutoMove = false;
    bool changeCameraMode = false;
    CameraMode cameraMode = CameraMode::CameraNormal;
    // Passed on whenever the camera is in CameraVoid after activation, so leaving it off also
    // turns the matched speed off in a running chase.
    bool setChaseSpeedEqualToZezoMaxWalkSpeed = false;
    bool changeTimeScale = false;
    float timeScale = 1;
    bool manageGOsDeactivations = false;
    std::vector<Ref<Object>> gosToDeactivate;

    bool hasBeenActivated = false;
    std::string songBeforeTrigger;
    Ref<JX_LogicCheckPoint> checkPointWhenActivated;
};
